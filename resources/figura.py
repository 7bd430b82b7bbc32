# A small vector figure that renders both to an anti-aliased picture of any size and to
# SVG, so that the icons' PNG sizes and their scalable version come from one drawing.
from PIL import Image, ImageDraw

from disegno import SOVRACAMPIONE


def _colore_svg(c):
    return "#%02x%02x%02x" % c


class Figura:
    """Shapes in a square of `lato` units; later shapes cover earlier ones.

    A shape given a `dettaglio` size is left out of renderings smaller than that,
    so small icons stay legible instead of turning to mud.
    """

    def __init__(self, lato):
        self.lato = lato
        self.forme = []

    def poligono(self, punti, colore, bordo=None, spessore=0.0, dettaglio=0):
        self.forme.append(("poligono", list(punti), colore, bordo, spessore, dettaglio))

    def linea(self, punti, colore, spessore, dettaglio=0):
        self.forme.append(("linea", list(punti), colore, None, spessore, dettaglio))

    def ellisse(self, box, colore, bordo=None, spessore=0.0, dettaglio=0):
        self.forme.append(("ellisse", tuple(box), colore, bordo, spessore, dettaglio))

    def cerchio(self, cx, cy, r, colore, bordo=None, spessore=0.0, dettaglio=0):
        self.ellisse((cx - r, cy - r, cx + r, cy + r), colore, bordo, spessore, dettaglio)

    def immagine(self, pixel):
        """An RGBA picture `pixel` wide and high, transparent where nothing is drawn."""
        n = pixel * SOVRACAMPIONE
        k = n / self.lato
        img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)

        def tratto(punti, colore, spessore):
            w = max(1, round(spessore * k))
            p = [(x * k, y * k) for x, y in punti]
            d.line(p, fill=colore, width=w, joint="curve")
            r = w / 2
            for x, y in (p[0], p[-1]):
                d.ellipse((x - r, y - r, x + r, y + r), fill=colore)

        for tipo, geo, colore, bordo, spessore, dettaglio in self.forme:
            if pixel < dettaglio:
                continue
            if tipo == "poligono":
                d.polygon([(x * k, y * k) for x, y in geo], fill=colore)
                if bordo is not None:
                    tratto(geo + [geo[0]], bordo, spessore)
            elif tipo == "linea":
                tratto(geo, colore, spessore)
            else:
                x0, y0, x1, y1 = (v * k for v in geo)
                if bordo is not None:
                    w = spessore * k
                    d.ellipse((x0 - w / 2, y0 - w / 2, x1 + w / 2, y1 + w / 2), fill=bordo)
                    d.ellipse((x0 + w / 2, y0 + w / 2, x1 - w / 2, y1 - w / 2), fill=colore)
                else:
                    d.ellipse((x0, y0, x1, y1), fill=colore)
        return riduci(img, SOVRACAMPIONE)

    def svg(self):
        righe = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g">' % (self.lato, self.lato)]
        for tipo, geo, colore, bordo, spessore, _ in self.forme:
            if tipo == "ellisse":
                x0, y0, x1, y1 = geo
                el = '<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f"' % (
                    (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2)
            else:
                punti = " ".join("%.2f,%.2f" % p for p in geo)
                el = '<%s points="%s"' % ("polygon" if tipo == "poligono" else "polyline", punti)
            if tipo == "linea":
                el += ' fill="none" stroke="%s"' % _colore_svg(colore)
            else:
                el += ' fill="%s"' % _colore_svg(colore)
                # Said outright: some renderers otherwise carry a stroke over.
                el += ' stroke="%s"' % (_colore_svg(bordo) if bordo is not None else "none")
            if tipo == "linea" or bordo is not None:
                el += ' stroke-width="%.2f" stroke-linecap="round" stroke-linejoin="round"' % spessore
            righe.append(el + "/>")
        righe.append("</svg>")
        return "\n".join(righe) + "\n"


def riduci(img, fattore):
    """Averages an RGBA picture down by `fattore`, weighting colours by their coverage."""
    nero = Image.new("RGBA", img.size, (0, 0, 0, 255))
    premoltiplicata = Image.alpha_composite(nero, img).convert("RGB").reduce(fattore)
    alfa = img.getchannel("A").reduce(fattore)
    out = Image.new("RGBA", premoltiplicata.size)
    pc, pa, po = premoltiplicata.load(), alfa.load(), out.load()
    for y in range(out.height):
        for x in range(out.width):
            a = pa[x, y]
            if a:
                po[x, y] = tuple(min(255, round(v * 255 / a)) for v in pc[x, y]) + (a,)
    return out
