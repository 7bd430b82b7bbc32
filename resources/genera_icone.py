#!/usr/bin/python3
# Draws the pictures of the windows: the toolbar's strip of button images, the window
# and status-bar icons (PNG in the desktop's sizes and SVG), the pointing-hand cursor,
# and the Qt resource file that lists them.
import math
import pathlib

from PIL import Image

from disegno import catmull_rom, foglia
from figura import Figura

QUI = pathlib.Path(__file__).resolve().parent

# The toolbar swaps exactly these three colours for the desktop's button colours.
FACCIA = (192, 192, 192)
OMBRA = (128, 128, 128)
LUCE = (255, 255, 255)

BOTTONE = 25
# Eleven images of 25 pixels make 275, but the strip is 273 wide: every image is drawn
# one step smaller and keeps its last two columns empty, so the last one loses nothing.
STRISCIA = (273, 75)
DISEGNO = BOTTONE - 1
# The strips by the screen density they are for: the second one, twice as large in every
# direction, is drawn from the same figures for screens of two device pixels to the pixel.
STRISCE = {"toolbar.png": 1, "toolbar@2x.png": 2}

CONTORNO = (48, 36, 32)
CARTA = (250, 244, 226)
ROSSO = (176, 34, 40)
ROSSO_SCURO = (110, 18, 24)
ORO = (214, 170, 70)
INCARNATO = (240, 204, 168)
ALLORO = (64, 132, 48)


def libro_aperto(f):
    """Reader: an open book."""
    f.poligono([(1.5, 7.5), (12.5, 9.5), (23.5, 7.5), (23.5, 20.5), (12.5, 22.5), (1.5, 20.5)],
               ROSSO, CONTORNO, 0.9)
    f.poligono([(2.5, 5.5), (12.5, 8.0), (12.5, 20.5), (2.5, 18.5)], CARTA, CONTORNO, 0.9)
    f.poligono([(12.5, 8.0), (22.5, 5.5), (22.5, 18.5), (12.5, 20.5)], CARTA, CONTORNO, 0.9)
    for i in range(4):
        y = 9.0 + 2.4 * i
        f.linea([(4.5, y), (10.5, y + 1.4)], (90, 100, 140), 0.8)
        f.linea([(14.5, y + 1.4), (20.5, y)], (90, 100, 140), 0.8)


def lente(f):
    """Search: a magnifying glass."""
    f.linea([(15.5, 15.5), (21.8, 21.8)], CONTORNO, 5.0)
    f.linea([(16.2, 16.2), (21.2, 21.2)], (150, 90, 40), 3.0)
    f.cerchio(10.0, 10.0, 7.0, (196, 226, 248), (40, 56, 84), 2.2)
    f.linea(catmull_rom([(6.2, 10.2), (6.8, 7.6), (9.0, 6.0)]), (254, 254, 254), 1.3)


def poeta(f):
    """Biography: the poet's hooded, laurelled profile."""
    f.poligono(catmull_rom([(2.5, 24.5), (4.5, 21.5), (12.0, 20.0), (20.0, 20.5),
                            (23.0, 24.5)]), ROSSO, CONTORNO, 0.8)
    f.poligono(catmull_rom([
        (9.5, 4.6), (7.6, 6.6), (7.4, 9.4), (6.9, 10.6), (5.2, 13.2), (6.6, 13.8),
        (6.4, 15.2), (7.0, 16.2), (6.8, 17.8), (8.4, 19.4), (12.0, 19.0), (13.0, 8.0)],
        chiusa=True), INCARNATO, CONTORNO, 0.8)
    f.linea([(8.0, 9.4), (9.4, 9.4)], CONTORNO, 0.8)
    f.poligono(catmull_rom([
        (10.0, 4.8), (12.0, 2.2), (16.0, 1.6), (19.4, 3.8), (20.4, 8.0), (19.6, 13.0),
        (21.0, 18.0), (22.4, 21.2), (16.0, 20.6), (12.2, 19.2), (12.6, 13.0),
        (11.6, 7.4)], chiusa=True), ROSSO, CONTORNO, 0.8)
    f.linea(catmull_rom([(13.5, 6.0), (15.8, 11.0), (15.0, 16.0), (17.0, 20.0)]),
            ROSSO_SCURO, 0.9)
    f.linea(catmull_rom([(8.6, 5.6), (13.0, 4.6), (17.0, 4.8), (20.4, 6.4)]), ALLORO, 2.0)
    for x, y in ((10.2, 5.0), (13.2, 4.5), (16.2, 4.6), (19.0, 5.6)):
        f.ellisse((x - 1.2, y - 0.9, x + 1.2, y + 0.9), (110, 180, 80), dettaglio=40)


def pillole(f):
    """Tips: the "pills" of the random tercet, a capsule and a tablet."""
    f.linea([(4.5, 16.5), (15.5, 5.5)], CONTORNO, 8.2)
    f.linea([(4.5, 16.5), (10.0, 11.0)], (210, 40, 44), 6.4)
    f.linea([(10.0, 11.0), (15.5, 5.5)], (250, 236, 200), 6.4)
    f.linea([(7.6, 8.4), (12.4, 13.6)], CONTORNO, 0.8)
    f.linea([(5.2, 13.6), (7.6, 11.2)], (240, 140, 140), 1.2)
    f.cerchio(17.5, 17.5, 5.0, (246, 196, 40), CONTORNO, 0.9)
    f.linea([(14.6, 20.4), (20.4, 14.6)], (180, 120, 20), 0.9)


def cifre(f):
    """Numbers: a card with 1 2 3."""
    f.poligono([(1.5, 4.5), (23.5, 4.5), (23.5, 20.5), (1.5, 20.5)], (252, 246, 214), CONTORNO, 1.0)
    blu = (28, 60, 160)
    f.linea([(4.2, 9.0), (6.2, 7.6), (6.2, 17.0)], blu, 1.8)
    f.linea([(4.4, 17.0), (8.0, 17.0)], blu, 1.4)
    f.linea(catmull_rom([(9.6, 9.2), (11.6, 7.6), (13.8, 8.6), (13.6, 11.0), (9.8, 16.8)]), blu, 1.8)
    f.linea([(9.8, 17.0), (14.2, 17.0)], blu, 1.8)
    f.linea(catmull_rom([(16.2, 8.6), (18.4, 7.6), (20.4, 8.8), (19.8, 11.4), (18.2, 12.0)]), blu, 1.8)
    f.linea(catmull_rom([(18.2, 12.0), (20.6, 13.2), (20.4, 16.2), (18.2, 17.2), (16.0, 16.2)]), blu, 1.8)


def inferno(f):
    """First book: the funnel of the circles, narrowing downwards."""
    colori = [(236, 64, 36), (214, 40, 28), (186, 24, 20), (150, 12, 12), (112, 4, 8)]
    for k, colore in enumerate(colori):
        y = 3.0 + 3.8 * k
        f.poligono([(1.5 + 2.1 * k, y), (23.5 - 2.1 * k, y), (23.5 - 2.1 * k, y + 3.4),
                    (1.5 + 2.1 * k, y + 3.4)], colore, CONTORNO, 0.8)


def purgatorio(f):
    """Second book: the mountain of the terraces rising from the sea."""
    f.linea(catmull_rom([(1.5, 22.6), (5.0, 21.8), (9.0, 22.8), (13.0, 21.8), (17.0, 22.8),
                         (21.0, 21.8), (23.5, 22.4)]), (40, 110, 210), 1.6)
    colori = [(40, 120, 36), (60, 148, 44), (84, 170, 56), (112, 192, 70), (150, 212, 90)]
    for k, colore in enumerate(colori):
        y = 17.4 - 3.4 * k
        f.poligono([(2.5 + 2.0 * k, y + 3.0), (22.5 - 2.0 * k, y + 3.0), (21.5 - 2.0 * k, y),
                    (3.5 + 2.0 * k, y)], colore, CONTORNO, 0.8)
    f.cerchio(12.5, 1.2 + 2.8, 2.2, (30, 100, 30), CONTORNO, 0.7)


def paradiso(f):
    """Third book: the heavens around the light."""
    for r, colore in ((11.0, (40, 150, 220)), (9.0, (100, 190, 240)), (7.0, (170, 222, 250)),
                      (5.0, (255, 240, 150)), (3.2, (255, 210, 40))):
        f.cerchio(12.5, 12.5, r, colore, CONTORNO if r == 11.0 else None, 0.9)


def stampante(f):
    """Print: a printer with a sheet coming out."""
    f.poligono([(6.5, 2.5), (18.5, 2.5), (18.5, 10.5), (6.5, 10.5)], (252, 252, 250), CONTORNO, 0.9)
    f.poligono([(2.0, 9.5), (23.0, 9.5), (23.0, 18.5), (2.0, 18.5)], (120, 132, 156), CONTORNO, 1.0)
    f.poligono([(2.8, 10.3), (22.2, 10.3), (22.2, 12.0), (2.8, 12.0)], (170, 182, 204))
    f.cerchio(19.5, 14.8, 1.2, (60, 220, 60))
    f.poligono([(6.5, 15.5), (18.5, 15.5), (18.5, 23.0), (6.5, 23.0)], (252, 252, 250), CONTORNO, 0.9)
    for y in (18.0, 20.2):
        f.linea([(8.5, y), (16.5, y)], (110, 120, 150), 0.8)


def informazioni(f):
    """Information: the "i" in a blue disc."""
    f.cerchio(12.5, 12.5, 10.5, (36, 104, 204), CONTORNO, 0.9)
    f.cerchio(12.5, 7.2, 1.9, (254, 254, 254))
    f.poligono([(10.2, 10.4), (13.9, 10.4), (13.9, 17.2), (15.0, 17.2), (15.0, 19.0),
                (10.0, 19.0), (10.0, 17.2), (11.1, 17.2), (11.1, 12.2), (10.2, 12.2)], (254, 254, 254))


def uscita(f):
    """Exit: an open door and an arrow leaving."""
    f.poligono([(3.0, 2.5), (14.5, 2.5), (14.5, 22.5), (3.0, 22.5)], (56, 40, 30), CONTORNO, 0.9)
    f.poligono([(3.0, 2.5), (9.5, 4.5), (9.5, 24.0), (3.0, 22.5)], (168, 104, 48), CONTORNO, 0.9)
    f.cerchio(8.0, 13.5, 0.9, (240, 200, 80))
    f.poligono([(11.0, 11.0), (16.5, 11.0), (16.5, 7.5), (22.8, 13.0), (16.5, 18.5), (16.5, 15.0),
                (11.0, 15.0)], (40, 170, 56), CONTORNO, 0.9)


# The buttons of the main window, in the order they are added to the toolbar.
BOTTONI = [libro_aperto, lente, poeta, pillole, cifre, inferno, purgatorio, paradiso,
           stampante, informazioni, uscita]


def grigio(rgb):
    return round(0.30 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2])


def fuori_dai_grigi_di_sistema(rgb):
    """Nudges a drawn colour off the three greys that the toolbar recolours."""
    if rgb in (FACCIA, OMBRA, LUCE):
        return tuple(v - 1 for v in rgb)
    return rgb


def stati(figura, scala):
    """The normal (grey), hover (colour) and disabled (light grey) images of a button,
    `scala` times the button's size.

    Edges are hard against the face colour: a half-covered pixel blended with grey would
    keep that grey when the toolbar turns the face to another colour.
    """
    lato, disegno = BOTTONE * scala, DISEGNO * scala
    colore = figura.immagine(disegno)
    immagini = [Image.new("RGB", (lato, lato), FACCIA) for _ in range(3)]
    pn, ph, pd = (i.load() for i in immagini)
    pc = colore.load()
    # The last two columns (at 1x) stay empty; one row down centres the picture vertically.
    for y in range(disegno):
        for x in range(disegno - scala):
            r, g, b, a = pc[x, y]
            if a < 128:
                continue
            v = grigio((r, g, b))
            chiaro = round(150 + 0.40 * v)
            ph[x, y + scala] = fuori_dai_grigi_di_sistema((r, g, b))
            pn[x, y + scala] = fuori_dai_grigi_di_sistema((v, v, v))
            pd[x, y + scala] = fuori_dai_grigi_di_sistema((chiaro, chiaro, chiaro))
    normale, sopra, disattivato = immagini
    return normale, sopra, disattivato


def striscia(scala):
    larghezza, lato = STRISCIA[0] * scala, BOTTONE * scala
    img = Image.new("RGB", (larghezza, STRISCIA[1] * scala), FACCIA)
    for i, disegna in enumerate(BOTTONI):
        f = Figura(BOTTONE)
        disegna(f)
        for riga, immagine in enumerate(stati(f, scala)):
            img.paste(immagine.crop((0, 0, min(lato, larghezza - i * lato), lato)),
                      (i * lato, riga * lato))
    return img


def copertina(f):
    """The window icon: the book of the poem, bound in red with a gilt wreath."""
    f.poligono([(13, 8), (58, 8), (58, 61), (13, 61)], CARTA, CONTORNO, 1.6)
    for y in (52.5, 55.5, 58.5):
        f.linea([(16, y), (56, y)], (200, 186, 150), 0.8, dettaglio=48)
    f.poligono([(6, 3), (50, 3), (53, 6), (53, 53), (50, 56), (6, 56)], ROSSO, CONTORNO, 1.6)
    f.poligono([(6, 3), (14, 3), (14, 56), (6, 56)], ROSSO_SCURO, CONTORNO, 1.6)
    for y in (10, 49):
        f.linea([(7.5, y), (12.5, y)], ORO, 1.4, dettaglio=24)
    f.poligono([(19, 9), (48, 9), (48, 50), (19, 50)], ROSSO, ORO, 1.6, dettaglio=24)
    cx, cy, r = 33.5, 29.5, 10.5
    for verso in (-1, 1):
        ramo = [(cx + verso * r * math.sin(math.radians(a)), cy + r * math.cos(math.radians(a)))
                for a in range(20, 181, 8)]
        f.linea(ramo, ORO, 1.6)
        for a in range(30, 171, 22):
            px = cx + verso * r * math.sin(math.radians(a))
            py = cy + r * math.cos(math.radians(a))
            # The branch runs upwards from the tie; each leaf leans out along it.
            tangente = math.degrees(math.atan2(-math.sin(math.radians(a)),
                                               -verso * math.cos(math.radians(a))))
            for fuori in (-1, 1):
                qx = px + fuori * 2.2 * verso * math.sin(math.radians(a))
                qy = py + fuori * 2.2 * math.cos(math.radians(a))
                f.poligono(foglia(qx, qy, 5.2, 2.2, tangente + fuori * verso * 35), ORO,
                           dettaglio=32)
    f.linea([(cx - 3, cy + r + 1.5), (cx, cy + r - 0.5), (cx + 3, cy + r + 1.5)], ORO, 1.4)


ICONE = {"orvanta": (copertina, 64), "stato": (poeta, BOTTONE)}
MISURE = (16, 22, 24, 32, 48, 64, 128, 256)


# The pointing hand, a black outline filled with white, drawn from row 9 down; the top
# of the fingertip, column 13 of the first row, is the hot spot.
MANO = [
    "            ...",
    "           .###.",
    "           .###.",
    "           .###.",
    "           .###.",
    "           .###....",
    "           .###.###....",
    "           .###.###.###.",
    "           .###.###.###...",
    "        .. .###.###.###.##.",
    "       .##..###.###.###.##.",
    "       .###.##############.",
    "       .##################.",
    "        .#################.",
    "        .#################.",
    "         .################.",
    "          .##############.",
    "           .#############.",
    "            .###########.",
    "            .###########.",
    "            .............",
]
PUNTO_CALDO = (13, 9)
COLORI_MANO = {".": (0, 0, 0, 255), "#": (255, 255, 255, 255)}


def cursore_mano():
    """32 x 32 pointing hand with its fingertip at PUNTO_CALDO."""
    img = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    px = img.load()
    for y, riga in enumerate(MANO, start=PUNTO_CALDO[1]):
        for x, c in enumerate(riga):
            if c in COLORI_MANO:
                px[x, y] = COLORI_MANO[c]
    return img


def qrc(file):
    righe = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    righe += ['    <file alias="%s">%s</file>' % (nome, nome) for nome in file]
    righe += ["</qresource>", "</RCC>"]
    return "\n".join(righe) + "\n"


def principale():
    scritti = []

    def salva(nome, immagine):
        percorso = QUI / nome
        percorso.parent.mkdir(exist_ok=True)
        immagine.save(percorso, optimize=True)
        scritti.append(nome)

    for nome, scala in STRISCE.items():
        salva(nome, striscia(scala))
    for nome, (disegna, lato) in ICONE.items():
        f = Figura(lato)
        disegna(f)
        for misura in MISURE:
            salva(f"icons/{nome}-{misura}.png", f.immagine(misura))
        (QUI / f"icons/{nome}.svg").write_text(f.svg())
        scritti.append(f"icons/{nome}.svg")
    salva("cursor/hand.png", cursore_mano())
    (QUI / "orvanta_gui.qrc").write_text(qrc(scritti))


if __name__ == "__main__":
    principale()
