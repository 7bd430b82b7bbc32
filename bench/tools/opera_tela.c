/* The whole-work layout of the peers: the poem text cut into cantos at its empty lines, the
   decorated pages and the canto pages, drawn through struct tela. */
#include "opera_tela.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Prints the pair and exits with status 1; every failure in these tools goes this way, so no
   caller checks for an error return. */
void muori(const char* cosa, const char* dettaglio)
{
    fprintf(stderr, "%s: %s\n", cosa, dettaglio);
    exit(1);
}

/* Starts with 1 MiB and doubles the buffer whenever a read fills it; fread returning 0 ends the
   loop, and ferror tells an error from end of file; a failed realloc leaves dati null, which also
   ends in muori. */
static unsigned char* leggi_file(const char* percorso, size_t* dimensione)
{
    FILE* f = fopen(percorso, "rb");
    if (f == NULL)
        muori("cannot open", percorso);
    size_t capacita = 1 << 20, n = 0;
    unsigned char* dati = malloc(capacita);
    for (size_t letti; dati != NULL && (letti = fread(dati + n, 1, capacita - n, f)) > 0;) {
        n += letti;
        if (n == capacita)
            dati = realloc(dati, capacita *= 2);
    }
    if (dati == NULL || ferror(f))
        muori("cannot read", percorso);
    fclose(f);
    *dimensione = n;
    return dati;
}

/* The header is P6, width, height and a maximum that must be 255; %n records where it ends, one
   whitespace byte follows, then width × height × 3 pixel bytes, which must fit in the file: 100 ×
   50 needs letti + 1 + 15000 bytes. */
static void leggi_ppm(const char* percorso, struct immagine* i)
{
    size_t n = 0;
    unsigned char* dati = leggi_file(percorso, &n);
    int massimo = 0, letti = 0;
    if (sscanf((const char*)dati, "P6 %d %d %d%n", &i->larghezza, &i->altezza, &massimo, &letti) !=
            3 ||
        massimo != 255 || i->larghezza <= 0 || i->altezza <= 0 ||
        (size_t)letti + 1 + (size_t)i->larghezza * (size_t)i->altezza * 3 > n)
        muori("not an 8-bit binary PPM", percorso);
    /* rgb points into the file buffer, which stays allocated for the picture's lifetime. */
    i->rgb = dati + letti + 1;
}

void leggi_immagini(const char* cartella, struct immagine immagini[3])
{
    /* The order fixes each picture's index, which the drawing code uses as its figura value. */
    static const char* const nomi[3] = {"curva.ppm", "fregio.ppm", "vorlano.ppm"};
    char percorso[4096];
    for (int k = 0; k < 3; ++k) {
        snprintf(percorso, sizeof percorso, "%s/%s", cartella, nomi[k]);
        leggi_ppm(percorso, &immagini[k]);
    }
}

static const char* const libri[3] = {"Inferno", "Purgatorio", "Paradiso"};
/* Book b holds cantos primo_canto[b] to primo_canto[b + 1] − 1: 1 to 34, 35 to 67, 68 to 100; 101
   only closes the last range. */
static const int primo_canto[4] = {1, 35, 68, 101};

/* Greedy from the largest value down: 34 gives XXXIV; the caller's 16-byte buffer is enough for
   numbers within a book. */
static void romano(int n, char* testo)
{
    static const int valori[] = {100, 90, 50, 40, 10, 9, 5, 4, 1};
    static const char* const cifre[] = {"C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};
    testo[0] = '\0';
    for (int k = 0; k < 9; ++k)
        for (; n >= valori[k]; n -= valori[k])
            strcat(testo, cifre[k]);
}

/* Same positions in centimetres from the top left as the library's own title page, so the peers
   draw the same decorated page. */
static void frontespizio(struct tela* t, const char* libro, const char* crediti)
{
    t->disegna(t, CURVA, 3, 5, 3.61, 3.55, 0);
    t->disegna(t, FREGIO, 6.61, 5, 10.13, 1.03, 0);
    t->disegna(t, FREGIO, -1.5, 13, 10.13, 1.03, 90);
    t->font(t, TIMES_CORSIVO, 18);
    t->testo(t, 10.5, 8, "Vorlano Belmurri", CENTRO);
    t->font(t, TIMES_CORSIVO, 26);
    t->testo(t, 10.5, 9, "Ostrana Orvanta", CENTRO);
    t->disegna(t, RITRATTO, 9.5, 11, 2, 2.2, 0);
    t->font(t, TIMES_CORSIVO, 28);
    t->testo(t, 10.5, 15, libro, CENTRO);
    t->font(t, TIMES, 6);
    t->testo(t, 10.5, 28, crediti, CENTRO);
}

/* The verses of a canto in columns of 60, a blank row after each tercet, its number beside. */
static void versi(struct tela* t, char** righe, int n)
{
    char numero[16];
    int vuote = 0;
    for (int i = 0; i < n; ++i) {
        const int v = i + 1;
        /* The third column takes every verse from 121 on. */
        const int colonna = (v - 1) / 60 < 2 ? (v - 1) / 60 : 2;
        const double x = 6.0 * colonna;
        const double y = 3.2 + 0.3 * (v - 1 - colonna * 60 + vuote);
        /* Every third verse closes a tercet: its number is drawn in 7 points 0.7 cm left of the
           verse, and vuote adds one blank row to the next verse, so verse 4 sits at 3.2 + 0.3 × 4
           = 4.4 cm. */
        if (v % 3 == 0) {
            t->font(t, TIMES, 7);
            snprintf(numero, sizeof numero, "%d", v);
            t->testo(t, x + 1.8, y, numero, SINISTRA);
            t->font(t, TIMES, 8);
            ++vuote;
        }
        t->testo(t, x + 2.5, y, righe[i], SINISTRA);
        /* Clearing at the bottom of the first and second columns starts verses 61 and 121 at the
           top. */
        if (v == 60 || v == 120)
            vuote = 0;
    }
}

void disegna_opera(struct tela* t, const char* poema)
{
    size_t n = 0;
    unsigned char* testo = leggi_file(poema, &n);
    /* Lines in place, their ends turned into NULs; one more byte for the last line's. */
    testo = realloc(testo, n + 1);
    /* The last line may lack a line end, so the extra byte gives it a terminating NUL. */
    if (testo == NULL)
        muori("out of memory for", poema);
    testo[n] = '\0';
    size_t capacita = 16384, conta = 0;
    char** righe = malloc(capacita * sizeof *righe);
    /* A line ends at CR, LF or CRLF, the pair counting as one end; a failed realloc of righe stops
       the loop and reaches muori. */
    for (size_t p = 0; p < n && righe != NULL;) {
        size_t fine = p;
        while (fine < n && testo[fine] != '\r' && testo[fine] != '\n')
            ++fine;
        if (conta == capacita)
            righe = realloc(righe, (capacita *= 2) * sizeof *righe);
        righe[conta++] = (char*)testo + p;
        /* The next start is computed before the end byte is overwritten, since the CRLF test reads
           that byte. */
        p = fine + (fine + 1 < n && testo[fine] == '\r' && testo[fine + 1] == '\n' ? 2 : 1);
        testo[fine] = '\0';
    }
    if (righe == NULL)
        muori("out of memory for", poema);

    char crediti[64];
    const time_t adesso = time(NULL);
    struct tm locale;
    localtime_r(&adesso, &locale);
    snprintf(crediti, sizeof crediti, "Ostrana Orvanta - Vorlano Belmurri - \xA9 %d",
             locale.tm_year + 1900);

    t->nuova_pagina(t);
    frontespizio(t, libri[0], crediti);
    t->fine_pagina(t);
    int canto = 0, pagina = 1;
    char riga[64], cifre[16];
    /* Each canto starts after an empty line and runs to the next empty line or the end; at most
       100 cantos are drawn. */
    for (size_t i = 0; i < conta && canto < 100; ++i) {
        if (righe[i][0] != '\0')
            continue;
        size_t fine = i + 1;
        while (fine < conta && righe[fine][0] != '\0')
            ++fine;
        /* An empty last line followed by nothing is not a canto. */
        if (fine == i + 1 && fine == conta)
            break;
        ++canto;
        int libro = 0;
        /* Example: canto 35 passes primo_canto[1] = 35, so libro is 1, and being that book's first
           canto it gets a title page. */
        while (canto >= primo_canto[libro + 1])
            ++libro;
        if (canto == primo_canto[libro] && libro > 0) {
            t->nuova_pagina(t);
            frontespizio(t, libri[libro], crediti);
            t->fine_pagina(t);
            ++pagina;
        }
        t->nuova_pagina(t);
        ++pagina;
        t->font(t, TIMES, 6);
        snprintf(riga, sizeof riga, "pag. %d", pagina);
        t->testo(t, 18.4, 28, riga, DESTRA);
        t->testo(t, 2, 28, crediti, SINISTRA);
        t->testo(t, 19, 28, "di 103", DESTRA);
        t->font(t, SANS_GRASSETTO_CORSIVO, 14);
        /* Number within the book: canto 35 gives 35 − 35 + 1 = 1, shown as I. */
        romano(canto - primo_canto[libro] + 1, cifre);
        snprintf(riga, sizeof riga, "%s - Canto %s", libri[libro], cifre);
        t->testo(t, 10.5, 2, riga, CENTRO);
        t->font(t, TIMES, 8);
        versi(t, righe + i + 1, (int)(fine - i - 1));
        t->fine_pagina(t);
        /* With the loop's ++i this lands on the empty line after the canto, or past the end. */
        i = fine - 1;
    }
    /* Every line points into testo, so righe is freed first and the text last. */
    free(righe);
    free(testo);
}
