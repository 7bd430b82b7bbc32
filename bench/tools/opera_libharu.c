/* The whole work written with libharu, as a whole process for the comparison with
   orvanta-cli stampa opera: the standard fonts in WinAnsiEncoding (which takes the text's
   ISO 8859-1 bytes as they are), the pictures deflated.
   Usage: opera_libharu POEM PICTURES_FOLDER OUTPUT.pdf */
#include "opera_tela.h"

#include <hpdf.h>
#include <math.h>
#include <stdio.h>

/* font only records the face and size in attuale and punti; testo applies them inside each text
   block it opens. */
struct haru {
    HPDF_Doc pdf;
    HPDF_Page pagina;
    HPDF_Font font[3], attuale;
    double punti;
    HPDF_Image immagini[3];
};

/* muori exits the process, so no libharu call returns to the drawing code after an error; %#lx
   shows the error code in hex with a 0x prefix. */
static void errore(HPDF_STATUS e, HPDF_STATUS dettaglio, void* dati)
{
    (void)dati;
    char testo[64];
    snprintf(testo, sizeof testo, "error %#lx/%lu", (unsigned long)e, (unsigned long)dettaglio);
    muori("libharu", testo);
}

/* Each page is sized at creation from the shared page constants. */
static void nuova_pagina(struct tela* t)
{
    struct haru* h = t->dati;
    h->pagina = HPDF_AddPage(h->pdf);
    HPDF_Page_SetWidth(h->pagina, LARGHEZZA_PAGINA);
    HPDF_Page_SetHeight(h->pagina, ALTEZZA_PAGINA);
}

/* libharu needs no step to close a page; the next nuova_pagina adds a new one. */
static void fine_pagina(struct tela* t)
{
    (void)t;
}

static void font(struct tela* t, enum carattere c, double punti)
{
    struct haru* h = t->dati;
    h->attuale = h->font[c];
    h->punti = punti;
}

/* The ISO 8859-1 bytes are passed unchanged, which WinAnsiEncoding takes as they are. */
static void testo(struct tela* t, double x, double y, const char* s, enum allinea a)
{
    struct haru* h = t->dati;
    HPDF_Page_BeginText(h->pagina);
    HPDF_Page_SetFontAndSize(h->pagina, h->attuale, (HPDF_REAL)h->punti);
    double px = x * PUNTI_CM;
    if (a != SINISTRA) {
        /* Measured with the font set just above; right alignment subtracts the whole width,
           centring half. */
        const double w = HPDF_Page_TextWidth(h->pagina, s);
        px -= a == DESTRA ? w : w / 2;
    }
    /* libharu's origin is the bottom left, so y in centimetres from the top is flipped against the
       page height. */
    HPDF_Page_TextOut(h->pagina, (HPDF_REAL)px, (HPDF_REAL)(ALTEZZA_PAGINA - y * PUNTI_CM), s);
    HPDF_Page_EndText(h->pagina);
}

static void disegna(struct tela* t, enum figura f, double x, double y, double w, double hh,
                    double angolo)
{
    struct haru* h = t->dati;
    const double cx = (x + w / 2) * PUNTI_CM, cy = ALTEZZA_PAGINA - (y + hh / 2) * PUNTI_CM;
    /* The matrix rotates counterclockwise about the picture's centre, then the image is drawn
       centred on that origin, and GRestore undoes it. */
    const double r = angolo * M_PI / 180, c = cos(r), s = sin(r);
    HPDF_Page_GSave(h->pagina);
    HPDF_Page_Concat(h->pagina, (HPDF_REAL)c, (HPDF_REAL)s, (HPDF_REAL)-s, (HPDF_REAL)c,
                     (HPDF_REAL)cx, (HPDF_REAL)cy);
    HPDF_Page_DrawImage(h->pagina, h->immagini[f], (HPDF_REAL)(-w * PUNTI_CM / 2),
                        (HPDF_REAL)(-hh * PUNTI_CM / 2), (HPDF_REAL)(w * PUNTI_CM),
                        (HPDF_REAL)(hh * PUNTI_CM));
    HPDF_Page_GRestore(h->pagina);
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        fputs("usage: opera_libharu POEM PICTURES_FOLDER OUTPUT.pdf\n", stderr);
        return 2;
    }
    struct immagine immagini[3];
    leggi_immagini(argv[2], immagini);
    /* Zeroing leaves pagina and attuale null until the first page and font are set. */
    struct haru h = {0};
    h.pdf = HPDF_New(errore, NULL);
    if (h.pdf == NULL)
        muori("libharu", "HPDF_New");
    /* Only images are compressed; text streams stay uncompressed. */
    HPDF_SetCompressionMode(h.pdf, HPDF_COMP_IMAGE);
    h.font[TIMES] = HPDF_GetFont(h.pdf, "Times-Roman", "WinAnsiEncoding");
    h.font[TIMES_CORSIVO] = HPDF_GetFont(h.pdf, "Times-Italic", "WinAnsiEncoding");
    h.font[SANS_GRASSETTO_CORSIVO] =
        HPDF_GetFont(h.pdf, "Helvetica-BoldOblique", "WinAnsiEncoding");
    for (int k = 0; k < 3; ++k)
        h.immagini[k] =
            HPDF_LoadRawImageFromMem(h.pdf, immagini[k].rgb, (HPDF_UINT)immagini[k].larghezza,
                                     (HPDF_UINT)immagini[k].altezza, HPDF_CS_DEVICE_RGB, 8);
    /* Drawing starts only after every font and picture is loaded, since the callbacks index them
       directly. */
    struct tela t = {&h, nuova_pagina, fine_pagina, font, testo, disegna};
    disegna_opera(&t, argv[1]);
    /* The document is written in one go after every page is laid out. */
    HPDF_SaveToFile(h.pdf, argv[3]);
    HPDF_Free(h.pdf);
    return 0;
}
