/* The whole-work print's document (a cover, a title page before each later book, one page
   per canto in three columns, page numbers and footers) laid out once for the whole-process
   peers, which draw it with libharu (opera_libharu.c) and with cairo (opera_cairo.c).
   Positions are in centimetres from the top left of an A4 page, as the print gives them. */
#ifndef OPERA_TELA_H
#define OPERA_TELA_H

enum carattere { TIMES, TIMES_CORSIVO, SANS_GRASSETTO_CORSIVO };
enum allinea { SINISTRA, DESTRA, CENTRO };
enum figura { CURVA, FREGIO, RITRATTO };

/* A picture read from a binary PPM file: top row first, 3 bytes (RGB) a pixel. */
struct immagine {
    int larghezza, altezza;
    unsigned char* rgb;
};

/* What the layout needs of a PDF library. Texts are ISO 8859-1, NUL-terminated. */
struct tela {
    void* dati;
    void (*nuova_pagina)(struct tela* t);
    void (*fine_pagina)(struct tela* t);
    void (*font)(struct tela* t, enum carattere c, double punti);
    void (*testo)(struct tela* t, double x, double y, const char* testo, enum allinea a);
    void (*disegna)(struct tela* t, enum figura f, double x, double y, double w, double h,
                    double angolo);
};

#define PUNTI_CM (72.0 / 2.54)
#define LARGHEZZA_PAGINA 596.0
#define ALTEZZA_PAGINA 842.0

/* Reads the three pictures curva.ppm, fregio.ppm and vorlano.ppm of the folder; ends the
   process with a message when one cannot be read. */
void leggi_immagini(const char* cartella, struct immagine immagini[3]);

/* Reads the poem text and draws the whole work on the canvas; ends the process with a
   message when the text cannot be read. */
void disegna_opera(struct tela* t, const char* poema);

/* Ends the process with the message on standard error. */
void muori(const char* cosa, const char* dettaglio);

#endif
