#!/usr/bin/python3
# Draws the three GIF pictures that the prints place on their cover, title and numbers
# pages: the poet's portrait (resource 103), the corner ornament (104) and the frieze (105).
import math
import pathlib

from disegno import Tela, arco, catmull_rom, foglia, salva_gif

QUI = pathlib.Path(__file__).resolve().parent

# One palette for all three, so the pictures sit together on a page.
BIANCO = (255, 255, 255)
PERGAMENA = (246, 236, 212)
PERGAMENA_SCURA = (226, 208, 170)
BORDEAUX = (124, 26, 34)
BORDEAUX_SCURO = (84, 14, 22)
ROSSO = (168, 36, 40)
ORO = (198, 156, 72)
ORO_CHIARO = (232, 204, 128)
INCARNATO = (236, 204, 170)
INCARNATO_OMBRA = (200, 160, 124)
INCARNATO_SCURO = (140, 96, 70)
LINEA_VOLTO = (92, 52, 40)
ALLORO = (70, 112, 48)
ALLORO_SCURO = (38, 70, 30)
ALLORO_CHIARO = (120, 160, 80)
CUFFIA = (244, 236, 218)


def ritratto():
    """56 x 61: the poet in profile, hooded and crowned with laurel, in an oval medallion."""
    w, h = 56, 61
    t = Tela(w, h, BIANCO)
    t.ellisse((1.0, 0.8, 55.0, 60.2), ORO)
    t.ellisse((2.0, 1.8, 54.0, 59.2), BORDEAUX)

    # Everything inside the medallion is drawn on its own canvas and clipped to the oval.
    dentro = Tela(w, h, PERGAMENA)
    for i in range(12):
        # A soft glow behind the head, darker towards the rim.
        k = i / 11
        c = tuple(round(PERGAMENA_SCURA[j] + (PERGAMENA[j] - PERGAMENA_SCURA[j]) * k) for j in range(3))
        r = 30 - i * 2.0
        dentro.ellisse((26 - r * 0.95, 28 - r, 26 + r * 0.95, 28 + r), c)

    # Gown on the shoulders.
    veste = catmull_rom([(4, 62), (7, 54), (13, 49.5), (21, 47.6), (30, 47.6), (40, 48.2),
                         (47, 50.5), (52, 56), (54, 62)])
    dentro.poligono(veste, ROSSO)
    dentro.linea(catmull_rom([(31, 51), (33.5, 56), (34.5, 62)]), BORDEAUX, 0.8)
    dentro.linea(catmull_rom([(13, 49.5), (21, 47.6), (27, 47.4)]), BORDEAUX_SCURO, 0.7)

    # Neck, in shadow under the jaw.
    dentro.poligono([(21.5, 40), (30, 36), (32, 48), (20.5, 48.5)], INCARNATO_OMBRA)

    # Face: forehead, the long aquiline nose, the closed mouth, the strong chin.
    profilo = [
        (22.0, 14.0), (18.6, 16.6), (16.6, 20.2), (16.0, 23.6), (16.4, 25.8),
        (15.6, 27.2), (13.8, 29.8), (11.8, 32.8), (11.4, 34.0), (12.8, 34.6),
        (14.8, 35.2), (14.4, 36.6), (15.2, 37.6), (14.8, 38.8), (15.8, 40.0),
        (16.6, 40.8), (15.6, 42.6), (16.2, 44.6), (18.8, 45.6), (22.8, 45.0)]
    volto = catmull_rom(profilo + [(27.0, 43.0), (29.0, 38.0), (29.0, 16.0)], chiusa=True)
    dentro.poligono(volto, INCARNATO)
    # Shade along the cheek, where the hood darkens the face.
    dentro.poligono(catmull_rom([(22.5, 22), (24.5, 30), (25.0, 38), (23.5, 44.6), (28, 44),
                                 (29, 36), (28, 22)]), INCARNATO_OMBRA)
    dentro.linea(catmull_rom(profilo[3:]), LINEA_VOLTO, 0.7)
    # Nostril, the fold from nose to mouth, the mouth turned slightly down.
    dentro.linea(catmull_rom([(14.4, 33.1), (15.6, 33.6), (15.5, 34.5)]), INCARNATO_SCURO, 0.6)
    dentro.linea(catmull_rom([(16.2, 33.6), (17.8, 36.0), (18.2, 39.0)]), INCARNATO_SCURO, 0.5)
    dentro.linea([(15.0, 37.9), (17.6, 38.4)], LINEA_VOLTO, 0.7)
    # Eye and heavy brow, seen from the side.
    dentro.poligono([(16.6, 27.0), (18.4, 26.2), (20.0, 27.0), (18.2, 27.9)], (70, 46, 36))
    dentro.linea(catmull_rom([(16.4, 26.8), (18.4, 25.9), (20.2, 26.8)]), LINEA_VOLTO, 0.6)
    dentro.linea(catmull_rom([(16.2, 24.6), (18.6, 23.6), (21.2, 24.4)]), (96, 60, 44), 1.0)
    dentro.linea(catmull_rom([(19.0, 30.5), (20.4, 31.8)]), INCARNATO_OMBRA, 0.6)

    # The white coif that frames the face under the hood.
    dentro.poligono(catmull_rom([(21.6, 14.2), (22.6, 22.0), (23.6, 30.0), (24.0, 37.0),
                                 (22.8, 45.0), (25.0, 45.0), (26.4, 37.0), (26.0, 29.0),
                                 (25.0, 21.0), (24.2, 14.2)], chiusa=True), CUFFIA)

    # The hood: over the crown, covering the ear, falling behind the neck.
    cappuccio = catmull_rom([
        (23.4, 13.4), (25.4, 8.8), (31.0, 5.8), (37.5, 6.2), (42.6, 10.0), (45.0, 16.5),
        (45.2, 24.0), (44.4, 31.0), (45.2, 38.0), (47.4, 44.0), (49.8, 50.0),
        (41.0, 49.4), (33.5, 47.2), (29.5, 44.6), (25.8, 44.6), (26.6, 37.0),
        (26.4, 29.0), (25.4, 21.5), (24.2, 16.0)], chiusa=True)
    dentro.poligono(cappuccio, ROSSO)
    # Folds of the cloth, darker at the back and along the flap.
    dentro.linea(catmull_rom([(42.4, 13.0), (43.0, 22.0), (41.4, 31.0), (42.4, 40.0),
                              (46.0, 47.5)]), BORDEAUX, 1.8)
    dentro.linea(catmull_rom([(32.0, 21.0), (34.5, 29.0), (34.0, 37.0), (36.5, 45.0)]),
                 BORDEAUX, 1.1)
    dentro.linea(catmull_rom([(29.0, 38.0), (30.5, 43.0), (33.0, 46.0)]), BORDEAUX, 0.8)
    dentro.linea(catmull_rom([(28.0, 8.6), (34.0, 7.4), (40.0, 9.6)]), (206, 92, 86), 1.0)
    dentro.linea(catmull_rom([(26.4, 37.0), (26.4, 29.0), (25.4, 21.5), (24.2, 16.0)]),
                 BORDEAUX_SCURO, 0.5)

    # Laurel wreath across the hood: pairs of leaves, light and dark in turn, pointing
    # back to where it is tied.
    corona = catmull_rom([(19.5, 16.4), (26.0, 14.4), (33.0, 13.8), (39.5, 14.8), (44.8, 17.4)],
                         passi=40)
    dentro.linea(corona, ALLORO_SCURO, 0.8)
    for n, i in enumerate(range(0, len(corona) - 4, 13)):
        (x0, y0), (x1, y1) = corona[i], corona[i + 3]
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        nx, ny = -math.sin(math.radians(ang)), math.cos(math.radians(ang))
        for lato in (-1, 1):
            colore = ALLORO_CHIARO if (n + (lato > 0)) % 2 else ALLORO
            fx = x0 + lato * 1.4 * nx + 1.6 * math.cos(math.radians(ang))
            fy = y0 + lato * 1.4 * ny + 1.6 * math.sin(math.radians(ang))
            dentro.poligono(foglia(fx, fy, 5.6, 2.5, ang + lato * 34), colore, ALLORO_SCURO, 0.35)

    m, md = t.maschera()
    md.ellipse([c * t.f for c in (3.0, 2.8, 53.0, 58.2)], fill=255)
    t.incolla(dentro, m)
    return t.immagine()


# The band shared by the frieze and the arms of the corner ornament, 39 pixels across:
# a strong rule and a thin gilt line on each side, and between them two interlaced
# straps with a gilt boss in every eye. It reads the same from either side, because
# the prints lay the frieze along the top and, turned, down the left of the page.
ALTEZZA_BANDA = 39
CENTRO_BANDA = 19.5
AMPIEZZA_TRECCIA = 8.6


def banda(t, luogo, inizio, fine, occhi):
    """Draws a band from inizio to fine along its length, split into `occhi` eyes.

    luogo(u, v) places a point u along the band and v across it on the canvas.
    """
    def tratto(v0, v1, colore, u0=inizio, u1=fine):
        (x0, y0), (x1, y1) = luogo(u0, v0), luogo(u1, v1)
        t.rettangolo((min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)), colore)

    for v0, v1, colore in ((1, 3.2, BORDEAUX), (5, 6, ORO),
                           (ALTEZZA_BANDA - 6, ALTEZZA_BANDA - 5, ORO),
                           (ALTEZZA_BANDA - 3.2, ALTEZZA_BANDA - 1, BORDEAUX)):
        tratto(v0, v1, colore)

    passo = (fine - inizio) / occhi
    campioni = 24 * occhi

    def onda(segno, da=0.0, a=1.0):
        punti = []
        for i in range(round(campioni * da), round(campioni * a) + 1):
            u = inizio + (fine - inizio) * i / campioni
            v = CENTRO_BANDA + segno * AMPIEZZA_TRECCIA * math.sin(math.pi * (u - inizio) / passo)
            punti.append(luogo(u, v))
        return punti

    def cinghia(punti):
        t.linea(punti, BIANCO, 4.6)
        t.linea(punti, BORDEAUX, 2.6)

    cinghia(onda(1))
    cinghia(onda(-1))
    # Over and under: at every other crossing the first strap passes on top again.
    for k in range(1, occhi, 2):
        cinghia(onda(1, (k - 0.3) / occhi, (k + 0.3) / occhi))
    for k in range(occhi):
        x, y = luogo(inizio + passo * (k + 0.5), CENTRO_BANDA)
        t.cerchio(x, y, 3.4, ORO, BORDEAUX, 0.8)
        t.cerchio(x, y, 0.9, BORDEAUX)
        for v in (8.6, ALTEZZA_BANDA - 8.6):
            x, y = luogo(inizio + passo * k, v)
            t.cerchio(x, y, 1.3, BORDEAUX)
    if occhi % 2 == 0:
        return
    for v in (8.6, ALTEZZA_BANDA - 8.6):
        x, y = luogo(fine, v)
        t.cerchio(x, y, 1.3, BORDEAUX)


def fregio():
    """385 x 39: the straight frieze, ending square at the right."""
    t = Tela(385, ALTEZZA_BANDA, BIANCO)
    banda(t, lambda u, v: (u, v), 0, 385, 11)
    # The left end meets the corner ornament; only the right end is closed.
    t.rettangolo((382.6, 1, 385, ALTEZZA_BANDA - 1), BORDEAUX)
    return t.immagine()


# Where the arms of the corner run, so that the friezes placed beside it continue them.
COLONNA_BRACCIO = 2
FINE_BRACCIO_VERTICALE = 131


def curva():
    """137 x 135: the corner where the top and the left frieze meet, with a curved flourish."""
    w, h = 137, 135
    t = Tela(w, h, BIANCO)
    lato = ALTEZZA_BANDA
    x0 = COLONNA_BRACCIO

    # The flourish in the angle: a beaded arch from arm to arm, leaves on its back
    # and a lily at its middle pointing out into the page, a smaller one pointing in.
    cx, cy = x0 + lato, lato
    raggio = 62
    for r in (raggio - 5, raggio + 5):
        t.linea(arco(cx, cy, r, 0, 90, 90), BORDEAUX, 1.8)
    for k in range(1, 12):
        if k == 6:
            continue
        a = math.radians(90 * k / 12)
        t.cerchio(cx + raggio * math.cos(a), cy + raggio * math.sin(a), 1.7, ORO, BORDEAUX, 0.5)
    for a in (22, 68):
        r = raggio + 10
        px, py = cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
        for lato_foglia in (-1, 1):
            t.poligono(foglia(px + lato_foglia * 3 * math.cos(math.radians(a + 90)),
                              py + lato_foglia * 3 * math.sin(math.radians(a + 90)),
                              11, 4.2, a + lato_foglia * 28), ORO, BORDEAUX, 0.6)
    gx, gy = cx + raggio * math.cos(math.radians(45)), cy + raggio * math.sin(math.radians(45))
    for delta, lung, larg, dist in ((0, 20, 7.0, 13), (-48, 14, 5.0, 9.5), (48, 14, 5.0, 9.5),
                                    (180, 12, 5.0, 11), (132, 9, 3.6, 8.5), (-132, 9, 3.6, 8.5)):
        a = math.radians(45 + delta)
        t.poligono(foglia(gx + dist * math.cos(a), gy + dist * math.sin(a), lung, larg, 45 + delta),
                   BORDEAUX if abs(delta) < 90 else ROSSO, BORDEAUX_SCURO, 0.5)
    t.cerchio(gx, gy, 4.6, ORO, BORDEAUX, 1.0)
    t.cerchio(gx, gy, 1.4, BORDEAUX)

    # The two arms, each three eyes long, ending where the friezes take over.
    banda(t, lambda u, v: (u, v), x0 + lato - 1, w, 3)
    banda(t, lambda u, v: (x0 + v, u), lato - 1, FINE_BRACCIO_VERTICALE, 3)
    # The rules go on to the bottom edge, under the start of the turned frieze.
    for v0, v1, colore in ((1, 3.2, BORDEAUX), (5, 6, ORO),
                           (lato - 6, lato - 5, ORO), (lato - 3.2, lato - 1, BORDEAUX)):
        t.rettangolo((x0 + v0, FINE_BRACCIO_VERTICALE, x0 + v1, h), colore)

    # The square where the arms cross, with a rosette.
    t.rettangolo((x0 + 1, 1, x0 + lato - 1, lato - 1), BORDEAUX)
    t.rettangolo((x0 + 3.2, 3.2, x0 + lato - 3.2, lato - 3.2), BIANCO)
    t.rettangolo((x0 + 5, 5, x0 + lato - 5, lato - 5), ORO)
    t.rettangolo((x0 + 6, 6, x0 + lato - 6, lato - 6), BIANCO)
    rx, ry = x0 + CENTRO_BANDA, CENTRO_BANDA
    for k in range(8):
        a = 45 * k
        t.poligono(foglia(rx + 6.5 * math.cos(math.radians(a)), ry + 6.5 * math.sin(math.radians(a)),
                          11, 5, a), BORDEAUX if k % 2 == 0 else ROSSO, BORDEAUX_SCURO, 0.4)
    t.cerchio(rx, ry, 4.2, ORO, BORDEAUX, 1.0)
    t.cerchio(rx, ry, 1.3, BORDEAUX)
    return t.immagine()


def principale():
    for nome, disegna in (("vorlano.gif", ritratto), ("curva.gif", curva), ("fregio.gif", fregio)):
        salva_gif(disegna(), QUI / nome)


if __name__ == "__main__":
    principale()
