/* The whole work written with cairo, as a whole process for the comparison with
   orvanta-cli stampa opera: fonts found by fontconfig and embedded as subsets, the text
   turned from ISO 8859-1 into the UTF-8 that cairo takes.
   Usage: opera_cairo POEM PICTURES_FOLDER OUTPUT.pdf */
#include "opera_tela.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>

/* Reached through tela's dati pointer; facce is indexed by carattere and immagini by figura. */
struct pittore {
    cairo_t* cr;
    cairo_font_face_t* facce[3];
    cairo_surface_t* immagini[3];
};

/* cairo opens each page implicitly after cairo_show_page, so only fine_pagina acts. */
static void nuova_pagina(struct tela* t)
{
    (void)t;
}

static void fine_pagina(struct tela* t)
{
    struct pittore* p = t->dati;
    cairo_show_page(p->cr);
}

static void font(struct tela* t, enum carattere c, double punti)
{
    struct pittore* p = t->dati;
    cairo_set_font_face(p->cr, p->facce[c]);
    cairo_set_font_size(p->cr, punti);
}

/* The text arrives in ISO 8859-1 and cairo takes UTF-8: bytes below 0x80 stay, others become two
   bytes, 0xE8 giving 0xC3 0xA8. */
static void testo(struct tela* t, double x, double y, const char* s, enum allinea a)
{
    struct pittore* p = t->dati;
    char utf8[1024];
    size_t n = 0;
    /* Stopping while n + 3 is below the buffer size keeps room for a two-byte character and the
       closing NUL; a longer text is cut short. */
    for (const unsigned char* c = (const unsigned char*)s; *c != '\0' && n + 3 < sizeof utf8; ++c) {
        if (*c < 0x80) {
            utf8[n++] = (char)*c;
        } else {
            utf8[n++] = (char)(0xC0 | (*c >> 6));
            utf8[n++] = (char)(0x80 | (*c & 0x3F));
        }
    }
    utf8[n] = '\0';
    double px = x * PUNTI_CM;
    if (a != SINISTRA) {
        cairo_text_extents_t e;
        cairo_text_extents(p->cr, utf8, &e);
        /* x_advance is the distance the pen moves, so right alignment ends the text at x and
           centring puts its middle there. */
        px -= a == DESTRA ? e.x_advance : e.x_advance / 2;
    }
    cairo_move_to(p->cr, px, y * PUNTI_CM);
    cairo_show_text(p->cr, utf8);
}

/* The picture's pixel size comes from its surface, so the scale maps it onto w by h centimetres. */
static void disegna(struct tela* t, enum figura f, double x, double y, double w, double h,
                    double angolo)
{
    struct pittore* p = t->dati;
    cairo_surface_t* s = p->immagini[f];
    const int larghezza = cairo_image_surface_get_width(s),
              altezza = cairo_image_surface_get_height(s);
    cairo_save(p->cr);
    cairo_translate(p->cr, (x + w / 2) * PUNTI_CM, (y + h / 2) * PUNTI_CM);
    /* Rotation is negated because y points down, so a positive angle turns the picture the same
       way as in the libharu peer. */
    cairo_rotate(p->cr, -angolo * M_PI / 180);
    cairo_scale(p->cr, w * PUNTI_CM / larghezza, h * PUNTI_CM / altezza);
    cairo_set_source_surface(p->cr, s, -larghezza / 2.0, -altezza / 2.0);
    cairo_paint(p->cr);
    cairo_restore(p->cr);
}

/* Each RGB pixel is packed into a 32-bit word, red in bits 16 to 23, green 8 to 15, blue 0 to 7,
   rows passo bytes apart; mark_dirty then tells cairo the buffer changed. */
static cairo_surface_t* superficie(const struct immagine* i)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, i->larghezza, i->altezza);
    unsigned char* dati = cairo_image_surface_get_data(s);
    const int passo = cairo_image_surface_get_stride(s);
    for (int r = 0; r < i->altezza; ++r)
        for (int c = 0; c < i->larghezza; ++c) {
            const unsigned char* q = i->rgb + ((size_t)r * (size_t)i->larghezza + (size_t)c) * 3;
            ((uint32_t*)(dati + (size_t)r * (size_t)passo))[c] =
                ((uint32_t)q[0] << 16) | ((uint32_t)q[1] << 8) | q[2];
        }
    cairo_surface_mark_dirty(s);
    return s;
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        fputs("usage: opera_cairo POEM PICTURES_FOLDER OUTPUT.pdf\n", stderr);
        return 2;
    }
    struct immagine immagini[3];
    /* The pictures are read before the PDF is created, so a bad picture file stops the run without
       leaving a partial output. */
    leggi_immagini(argv[2], immagini);
    cairo_surface_t* pdf = cairo_pdf_surface_create(argv[3], LARGHEZZA_PAGINA, ALTEZZA_PAGINA);
    /* Faces and pictures start as NULL and are filled just below. */
    struct pittore p = {cairo_create(pdf), {NULL}, {NULL}};
    p.facce[TIMES] = cairo_toy_font_face_create("Times New Roman", CAIRO_FONT_SLANT_NORMAL,
                                                CAIRO_FONT_WEIGHT_NORMAL);
    p.facce[TIMES_CORSIVO] = cairo_toy_font_face_create("Times New Roman", CAIRO_FONT_SLANT_ITALIC,
                                                        CAIRO_FONT_WEIGHT_NORMAL);
    p.facce[SANS_GRASSETTO_CORSIVO] =
        cairo_toy_font_face_create("Verdana", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
    /* Index k is both the picture's position from leggi_immagini and the figura value disegna
       looks up. */
    for (int k = 0; k < 3; ++k)
        p.immagini[k] = superficie(&immagini[k]);
    struct tela t = {&p, nuova_pagina, fine_pagina, font, testo, disegna};
    disegna_opera(&t, argv[1]);
    /* The context goes first; finishing the surface then writes the rest of the file, so its
       status is read after finish and before destroy frees it. */
    cairo_destroy(p.cr);
    cairo_surface_finish(pdf);
    const cairo_status_t stato = cairo_surface_status(pdf);
    cairo_surface_destroy(pdf);
    if (stato != CAIRO_STATUS_SUCCESS)
        muori("cairo", cairo_status_to_string(stato));
    return 0;
}
