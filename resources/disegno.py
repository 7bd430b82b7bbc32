# Drawing helpers shared by the picture generators: an oversampled canvas that is
# drawn in picture pixels and reduced at the end, smooth curves, and GIF output.
import math

from PIL import Image, ImageDraw

# Drawing at eight times the size and averaging gives clean anti-aliased edges.
SOVRACAMPIONE = 8


class Tela:
    """A canvas addressed in the final picture's pixels (fractions allowed)."""

    def __init__(self, larghezza, altezza, sfondo=(255, 255, 255), fattore=SOVRACAMPIONE):
        self.f = fattore
        self.dimensione = (larghezza, altezza)
        self.img = Image.new("RGB", (larghezza * fattore, altezza * fattore), sfondo)
        self.d = ImageDraw.Draw(self.img)

    def _p(self, punti):
        return [(x * self.f, y * self.f) for x, y in punti]

    def poligono(self, punti, colore, bordo=None, spessore=0):
        self.d.polygon(self._p(punti), fill=colore)
        if bordo is not None:
            self.linea(list(punti) + [punti[0]], bordo, spessore)

    def linea(self, punti, colore, spessore):
        w = max(1, round(spessore * self.f))
        self.d.line(self._p(punti), fill=colore, width=w, joint="curve")
        # Round caps, so that thick strokes end softly instead of squarely.
        r = w / 2
        for x, y in (self._p(punti)[0], self._p(punti)[-1]):
            self.d.ellipse((x - r, y - r, x + r, y + r), fill=colore)

    def ellisse(self, box, colore, bordo=None, spessore=0):
        x0, y0, x1, y1 = box
        w = round(spessore * self.f) if bordo is not None else 0
        self.d.ellipse((x0 * self.f, y0 * self.f, x1 * self.f, y1 * self.f),
                       fill=colore, outline=bordo, width=w)

    def cerchio(self, cx, cy, r, colore, bordo=None, spessore=0):
        self.ellisse((cx - r, cy - r, cx + r, cy + r), colore, bordo, spessore)

    def rettangolo(self, box, colore):
        x0, y0, x1, y1 = box
        self.d.rectangle((x0 * self.f, y0 * self.f, x1 * self.f - 1, y1 * self.f - 1), fill=colore)

    def maschera(self):
        """A blank mask of the canvas size, for clipping with incolla()."""
        m = Image.new("L", self.img.size, 0)
        return m, ImageDraw.Draw(m)

    def incolla(self, altra, maschera):
        self.img.paste(altra.img, (0, 0), maschera)

    def immagine(self):
        return self.img.reduce(self.f)


def catmull_rom(punti, passi=12, chiusa=False):
    """A smooth curve through the given points."""
    p = list(punti)
    if chiusa:
        p = [p[-1]] + p + [p[0], p[1]]
    else:
        p = [p[0]] + p + [p[-1]]
    curva = []
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        for s in range(passi):
            t = s / passi
            t2, t3 = t * t, t * t * t
            curva.append(tuple(
                0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                       + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3)
                for k in range(2)))
    if not chiusa:
        curva.append(p[-2])
    return curva


def arco(cx, cy, r, da, a, passi=48):
    """Points of a circular arc, angles in degrees, y downwards."""
    return [(cx + r * math.cos(math.radians(da + (a - da) * i / passi)),
             cy + r * math.sin(math.radians(da + (a - da) * i / passi))) for i in range(passi + 1)]


def foglia(cx, cy, lunghezza, larghezza, angolo):
    """A pointed leaf centred on (cx, cy), its axis at the given angle in degrees."""
    a = math.radians(angolo)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    punti = []
    for i in range(21):
        t = -1 + i / 10
        half = larghezza / 2 * (1 - t * t) ** 0.8 if abs(t) < 1 else 0
        punti.append((t * lunghezza / 2, half))
    punti += [(x, -h) for x, h in reversed(punti[1:-1])]
    return [(cx + x * ux + h * vx, cy + x * uy + h * vy) for x, h in punti]


def salva_gif(img, percorso):
    """An 8-bit palette GIF89a of one frame, no transparency, no interlacing."""
    p = img.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    # A palette of fewer colours is padded to a full 256-entry table.
    tavola = p.getpalette()[:768]
    tavola += [0] * (768 - len(tavola))
    p.putpalette(tavola)
    # The comment makes the file GIF89a; the program's reader skips comments.
    p.save(percorso, format="GIF", optimize=False, interlace=False,
           comment=b"Ostrana Orvanta")
