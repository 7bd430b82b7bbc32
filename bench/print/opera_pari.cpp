// The whole-work layout once, drawn through a small interface that libharu and cairo each
// implement: the cover and title pages, the canto pages with their numbers and footers.
#include "opera_pari.h"

#include "core/sistema/risorse.h"
#include "core/testo/cantiche.h"
#include "core/testo/latin1.h"
#include "core/testo/numero_romano.h"
#include "pdf/image_readers.h"
#include "print/stampe.h"

#include <algorithm>
#include <cairo-pdf.h>
#include <cairo.h>
#include <cmath>
#include <hpdf.h>
#include <span>
#include <stdexcept>

namespace orvanta::bench {

namespace {

// The order of the values is the index into font_ in TelaHaru and facce_ in TelaCairo, so it must
// match the order the constructors load the three fonts.
enum class Carattere { Times, TimesCorsivo, SansGrassettoCorsivo };
enum class Allinea { Sinistra, Destra, Centro };

// Points per centimetre, about 28.35, so a 21 cm width gives about 595 points, close to the
// 596-point page width used below.
constexpr double PuntiCm = 72.0 / 2.54;
// Page height in points; TelaHaru subtracts from it to turn a top-left y in centimetres into
// libharu's bottom-left coordinate.
constexpr double AltezzaPagina = 842;

// What the layout needs of a PDF library; positions in centimetres from the top left.
class Tela {
public:
    // TelaHaru adds its page in NuovaPagina and TelaCairo emits its page in FinePagina, so each
    // page must be drawn between one call to each for both to produce the same pages.
    virtual ~Tela() = default;
    virtual void NuovaPagina() = 0;
    virtual void FinePagina() = 0;
    virtual void Font(Carattere c, double punti) = 0;
    virtual void Testo(double x, double y, const std::string& testo, Allinea a) = 0;
    virtual void Disegna(const Immagine& i, double x, double y, double w, double h,
                         double angolo) = 0;
};

// The positions are centimetres from the top left; the text is centred on x = 10.5 and the credits
// sit at the foot, at y = 28.
void Frontespizio(Tela& t, const Immagini& im, const std::string& libro, const std::string& crediti)
{
    t.Disegna(im.curva, 3, 5, 3.61, 3.55, 0);
    t.Disegna(im.fregio, 6.61, 5, 10.13, 1.03, 0);
    // Images rotate about their own centre, here (3.565, 13.515) cm, so this 10.13 by 1.03 cm
    // strip stands upright near the left edge.
    t.Disegna(im.fregio, -1.5, 13, 10.13, 1.03, 90);
    t.Font(Carattere::TimesCorsivo, 18);
    t.Testo(10.5, 8, "Vorlano Belmurri", Allinea::Centro);
    t.Font(Carattere::TimesCorsivo, 26);
    t.Testo(10.5, 9, "Ostrana Orvanta", Allinea::Centro);
    t.Disegna(im.ritratto, 9.5, 11, 2, 2.2, 0);
    t.Font(Carattere::TimesCorsivo, 28);
    t.Testo(10.5, 15, libro, Allinea::Centro);
    t.Font(Carattere::Times, 6);
    t.Testo(10.5, 28, crediti, Allinea::Centro);
}

// Opera sets the 8-point verse font before calling, which the tercet number temporarily replaces.
void Versi(Tela& t, std::span<const std::string_view> versi)
{
    int vuote = 0;
    for (std::size_t i = 0; i < versi.size(); ++i) {
        const int v = static_cast<int>(i) + 1;
        // Columns hold 60 verses each, with the third taking every verse from 121 on; each column
        // is 6 cm to the right of the previous one.
        const int colonna = std::min((v - 1) / 60, 2);
        const double x = 6.0 * colonna;
        // Rows are 0.3 cm apart and vuote adds one blank row for each tercet end already drawn in
        // the column: verse 4 lands at 3.2 + 0.3 × (3 + 1) = 4.4 cm, leaving 4.1 cm empty after
        // verse 3 at 3.8 cm.
        const double y = 3.2 + 0.3 * (v - 1 - colonna * 60 + vuote);
        if (orvanta::core::FineTerzina(v)) {
            t.Font(Carattere::Times, 7);
            // The verse number sits 0.7 cm left of the verse in 7 points, then the 8-point font is
            // set back for the verse itself.
            t.Testo(x + 1.8, y, std::to_string(v), Allinea::Sinistra);
            t.Font(Carattere::Times, 8);
            ++vuote;
        }
        // TelaHaru turns this back with ALatin1 for its WinAnsi fonts, while TelaCairo gives it to
        // cairo_show_text unchanged.
        t.Testo(x + 2.5, y, orvanta::core::DaLatin1(versi[i]), Allinea::Sinistra);
        // Clearing the count at the bottom of the first and second columns makes verse 61 and
        // verse 121 start at the top, y = 3.2.
        if (v == 60 || v == 120)
            vuote = 0;
    }
}

// pagina counts the first title page as 1 and adds one for each later title page and each canto
// page, so the first canto page prints as pag. 2; the total in the footer stays fixed at 103.
void Opera(Tela& t, const orvanta::core::TabellaRighe& righe, const Immagini& im,
           const std::string& crediti)
{
    t.NuovaPagina();
    Frontespizio(t, im, "Inferno", crediti);
    t.FinePagina();
    const auto canti = orvanta::print::Stampe::CantiOpera(righe);
    int pagina = 1;
    for (std::size_t k = 0; k < canti.size(); ++k) {
        // Canto numbers here are 1-based across the whole work; the reference gives the book index
        // and the canto number within that book.
        const orvanta::core::Riferimento r =
            orvanta::core::RiferimentoCanto(static_cast<int>(k) + 1);
        const std::string libro(orvanta::core::Cantiche[static_cast<std::size_t>(r.libro)].nome);
        // A title page precedes the first canto of each book but the first, whose title page was
        // drawn before the loop.
        if (r.canto == 1 && r.libro > 0) {
            t.NuovaPagina();
            Frontespizio(t, im, libro, crediti);
            t.FinePagina();
            ++pagina;
        }
        t.NuovaPagina();
        ++pagina;
        t.Font(Carattere::Times, 6);
        // Both right-aligned, the page number ending at 18.4 cm just before the total that ends at
        // 19 cm.
        t.Testo(18.4, 28, "pag. " + std::to_string(pagina), Allinea::Destra);
        t.Testo(2, 28, crediti, Allinea::Sinistra);
        t.Testo(19, 28, "di 103", Allinea::Destra);
        t.Font(Carattere::SansGrassettoCorsivo, 14);
        t.Testo(10.5, 2, libro + " - Canto " + orvanta::core::NumeroRomano(r.canto),
                Allinea::Centro);
        t.Font(Carattere::Times, 8);
        Versi(t, canti[k]);
        t.FinePagina();
    }
}

// libharu measures from the bottom left in points, so every y is flipped against AltezzaPagina.
class TelaHaru final : public Tela {
public:
    // Errore is installed as libharu's error handler, so a failing libharu call throws from inside
    // the call; only a null document from HPDF_New is checked by hand.
    explicit TelaHaru(const Immagini& im) : pdf_(HPDF_New(Errore, nullptr))
    {
        if (pdf_ == nullptr)
            throw std::runtime_error("libharu: HPDF_New");
        // Only image streams are compressed; page content, the text included, is left
        // uncompressed.
        HPDF_SetCompressionMode(pdf_, HPDF_COMP_IMAGE);
        font_[0] = HPDF_GetFont(pdf_, "Times-Roman", "WinAnsiEncoding");
        font_[1] = HPDF_GetFont(pdf_, "Times-Italic", "WinAnsiEncoding");
        font_[2] = HPDF_GetFont(pdf_, "Helvetica-BoldOblique", "WinAnsiEncoding");
        // Each picture is loaded into the document once; sorgenti_ keeps the addresses in the same
        // order so Disegna can find the loaded image from the Immagine it is given, which must be
        // one of these three objects.
        for (const Immagine* i : {&im.curva, &im.fregio, &im.ritratto})
            immagini_.push_back(HPDF_LoadRawImageFromMem(
                pdf_, i->rgb.data(), static_cast<HPDF_UINT>(i->larghezza),
                static_cast<HPDF_UINT>(i->altezza), HPDF_CS_DEVICE_RGB, 8));
        sorgenti_ = {&im.curva, &im.fregio, &im.ritratto};
    }
    ~TelaHaru() override { HPDF_Free(pdf_); }
    // Writes the whole document kept in memory; OperaLibharu calls it after the layout is
    // complete.
    void Salva(const std::string& file) { HPDF_SaveToFile(pdf_, file.c_str()); }

    void NuovaPagina() override
    {
        pagina_ = HPDF_AddPage(pdf_);
        HPDF_Page_SetWidth(pagina_, 596);
        HPDF_Page_SetHeight(pagina_, AltezzaPagina);
    }
    void FinePagina() override {}
    void Font(Carattere c, double punti) override
    {
        carattere_ = font_[static_cast<int>(c)];
        punti_ = punti;
    }
    void Testo(double x, double y, const std::string& testo, Allinea a) override
    {
        // A string that ALatin1 cannot convert is drawn as it came.
        const std::string latin1 = orvanta::core::ALatin1(testo).value_or(testo);
        HPDF_Page_BeginText(pagina_);
        HPDF_Page_SetFontAndSize(pagina_, carattere_, static_cast<HPDF_REAL>(punti_));
        double px = x * PuntiCm;
        // Width is measured with the font and size set just above: right alignment subtracts the
        // whole width so the text ends at x, centring subtracts half.
        if (a != Allinea::Sinistra) {
            const double w = HPDF_Page_TextWidth(pagina_, latin1.c_str());
            px -= a == Allinea::Destra ? w : w / 2;
        }
        HPDF_Page_TextOut(pagina_, static_cast<HPDF_REAL>(px),
                          static_cast<HPDF_REAL>(AltezzaPagina - y * PuntiCm), latin1.c_str());
        HPDF_Page_EndText(pagina_);
    }
    void Disegna(const Immagine& i, double x, double y, double w, double h, double angolo) override
    {
        HPDF_Image immagine = nullptr;
        for (std::size_t k = 0; k < sorgenti_.size(); ++k)
            if (sorgenti_[k] == &i)
                immagine = immagini_[k];
        // Centre of the picture in libharu coordinates, the pivot for the rotation.
        const double cx = (x + w / 2) * PuntiCm, cy = AltezzaPagina - (y + h / 2) * PuntiCm;
        const double a = angolo * M_PI / 180, c = std::cos(a), s = std::sin(a);
        HPDF_Page_GSave(pagina_);
        // The matrix rotates counterclockwise by angolo in libharu's y-up space and moves the
        // origin to the centre, so the image is drawn centred on that origin.
        HPDF_Page_Concat(pagina_, static_cast<HPDF_REAL>(c), static_cast<HPDF_REAL>(s),
                         static_cast<HPDF_REAL>(-s), static_cast<HPDF_REAL>(c),
                         static_cast<HPDF_REAL>(cx), static_cast<HPDF_REAL>(cy));
        HPDF_Page_DrawImage(pagina_, immagine, static_cast<HPDF_REAL>(-w * PuntiCm / 2),
                            static_cast<HPDF_REAL>(-h * PuntiCm / 2),
                            static_cast<HPDF_REAL>(w * PuntiCm),
                            static_cast<HPDF_REAL>(h * PuntiCm));
        // Restoring the graphics state keeps the rotation and translation from reaching later text
        // and images.
        HPDF_Page_GRestore(pagina_);
    }

private:
    // Error and detail codes are put in the message of the exception thrown out of the libharu
    // call.
    static void Errore(HPDF_STATUS errore, HPDF_STATUS dettaglio, void*)
    {
        throw std::runtime_error("libharu: error " + std::to_string(errore) + "/" +
                                 std::to_string(dettaglio));
    }

    HPDF_Doc pdf_;
    HPDF_Page pagina_ = nullptr;
    HPDF_Font font_[3]{};
    HPDF_Font carattere_ = nullptr;
    double punti_ = 0;
    std::vector<HPDF_Image> immagini_;
    std::vector<const Immagine*> sorgenti_;
};

// The PDF surface writes to the file as pages are shown and completes it only when
// cairo_surface_finish runs in the destructor, so the file is whole only after the TelaCairo is
// destroyed.
class TelaCairo final : public Tela {
public:
    TelaCairo(const std::string& file, const Immagini& im)
        : superficie_(cairo_pdf_surface_create(file.c_str(), 596, AltezzaPagina)),
          cr_(cairo_create(superficie_))
    {
        // Toy font faces name a family that cairo resolves through its font backend; the array
        // order follows Carattere.
        facce_[0] = cairo_toy_font_face_create("Times New Roman", CAIRO_FONT_SLANT_NORMAL,
                                               CAIRO_FONT_WEIGHT_NORMAL);
        facce_[1] = cairo_toy_font_face_create("Times New Roman", CAIRO_FONT_SLANT_ITALIC,
                                               CAIRO_FONT_WEIGHT_NORMAL);
        facce_[2] =
            cairo_toy_font_face_create("Verdana", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
        // Each RGB pixel becomes a 32-bit word with red in bits 16 to 23, green in 8 to 15 and
        // blue in 0 to 7, the top byte unused: (255, 128, 0) gives 0x00FF8000; rows start passo
        // bytes apart.
        for (const Immagine* i : {&im.curva, &im.fregio, &im.ritratto}) {
            cairo_surface_t* s =
                cairo_image_surface_create(CAIRO_FORMAT_RGB24, i->larghezza, i->altezza);
            unsigned char* dati = cairo_image_surface_get_data(s);
            const int passo = cairo_image_surface_get_stride(s);
            for (int r = 0; r < i->altezza; ++r)
                for (int c = 0; c < i->larghezza; ++c) {
                    const std::uint8_t* p =
                        &i->rgb[static_cast<std::size_t>((r * i->larghezza + c) * 3)];
                    auto* q = reinterpret_cast<std::uint32_t*>(dati + r * passo) + c;
                    *q = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
                }
            // Tells cairo the pixels were written directly into its buffer.
            cairo_surface_mark_dirty(s);
            immagini_.push_back(s);
            sorgenti_.push_back(i);
        }
    }
    // The pictures, faces and context are released first, then finishing the PDF surface flushes
    // the last of the file before the surface is destroyed.
    ~TelaCairo() override
    {
        for (cairo_surface_t* s : immagini_)
            cairo_surface_destroy(s);
        for (cairo_font_face_t* f : facce_)
            cairo_font_face_destroy(f);
        cairo_destroy(cr_);
        cairo_surface_finish(superficie_);
        cairo_surface_destroy(superficie_);
    }

    // cairo starts a new page by itself after each cairo_show_page, so nothing is needed here.
    void NuovaPagina() override {}
    void FinePagina() override { cairo_show_page(cr_); }
    void Font(Carattere c, double punti) override
    {
        cairo_set_font_face(cr_, facce_[static_cast<int>(c)]);
        cairo_set_font_size(cr_, punti);
    }
    // cairo's origin is the top left with y going down, so no flip is needed; move_to sets the
    // start of the baseline.
    void Testo(double x, double y, const std::string& testo, Allinea a) override
    {
        double px = x * PuntiCm;
        if (a != Allinea::Sinistra) {
            cairo_text_extents_t e;
            cairo_text_extents(cr_, testo.c_str(), &e);
            px -= a == Allinea::Destra ? e.x_advance : e.x_advance / 2;
        }
        cairo_move_to(cr_, px, y * PuntiCm);
        cairo_show_text(cr_, testo.c_str());
    }
    void Disegna(const Immagine& i, double x, double y, double w, double h, double angolo) override
    {
        cairo_surface_t* s = nullptr;
        for (std::size_t k = 0; k < sorgenti_.size(); ++k)
            if (sorgenti_[k] == &i)
                s = immagini_[k];
        cairo_save(cr_);
        // Translate to the centre, rotate by the negated angle because y points down, then scale
        // pixels to points: the 10.13 cm strip is about 287 points wide, so its scale is 287
        // divided by its pixel width.
        cairo_translate(cr_, (x + w / 2) * PuntiCm, (y + h / 2) * PuntiCm);
        cairo_rotate(cr_, -angolo * M_PI / 180);
        cairo_scale(cr_, w * PuntiCm / i.larghezza, h * PuntiCm / i.altezza);
        // Offsetting the source by half the picture puts its centre on the translated origin.
        cairo_set_source_surface(cr_, s, -i.larghezza / 2.0, -i.altezza / 2.0);
        cairo_paint(cr_);
        cairo_restore(cr_);
    }

private:
    cairo_surface_t* superficie_;
    cairo_t* cr_;
    cairo_font_face_t* facce_[3]{};
    std::vector<cairo_surface_t*> immagini_;
    std::vector<const Immagine*> sorgenti_;
};

// Only palette pictures are accepted: the palette must hold three bytes for each of the 2^Bits
// colours, 768 bytes at 8 bits.
Immagine Decodifica(int id)
{
    const auto dati = orvanta::core::DatiRisorsa(id);
    const orvanta::pdf::PicturePixels p = orvanta::pdf::ReadGif(dati, 1, false);
    if (p.Palette.size() != (std::size_t{3} << p.Bits))
        throw std::runtime_error("the benchmark reads colour palette pictures only");
    Immagine i{p.Width, p.Height, {}};
    i.rgb.reserve(static_cast<std::size_t>(p.Width * p.Height * 3));
    // Bytes per row, rounded up: a width of 100 at 4 bits gives (400 + 7) / 8 = 50.
    const std::size_t riga = (static_cast<std::size_t>(p.Width) * p.Bits + 7) / 8;
    // The decoder gives the bottom row first, pixels packed from the high bit down.
    for (int r = p.Height - 1; r >= 0; --r)
        for (int c = 0; c < p.Width; ++c) {
            const std::size_t bit = static_cast<std::size_t>(c) * p.Bits;
            const std::uint8_t byte = p.Data[static_cast<std::size_t>(r) * riga + bit / 8];
            // Shifts the pixel's bits to the bottom and masks them: at 4 bits, column 0 takes the
            // high nibble of byte 0 (shift 4) and column 1 its low nibble (shift 0).
            const std::size_t indice = (byte >> (8 - p.Bits - bit % 8)) & ((1u << p.Bits) - 1);
            for (int k = 0; k < 3; ++k)
                i.rgb.push_back(p.Palette[indice * 3 + static_cast<std::size_t>(k)]);
        }
    return i;
}

} // namespace

// The order follows the members of Immagini: curva, fregio, ritratto.
Immagini DecodificaImmagini()
{
    return {Decodifica(orvanta::core::RisorsaCurva), Decodifica(orvanta::core::RisorsaFregio),
            Decodifica(orvanta::core::RisorsaRitratto)};
}

void OperaLibharu(const std::string& file, const orvanta::core::TabellaRighe& righe,
                  const Immagini& immagini, const std::string& crediti)
{
    // The whole document is built in memory and written by Salva once the layout is done.
    TelaHaru tela(immagini);
    Opera(tela, righe, immagini, crediti);
    tela.Salva(file);
}

void OperaCairo(const std::string& file, const orvanta::core::TabellaRighe& righe,
                const Immagini& immagini, const std::string& crediti)
{
    // The file is written while pages are shown and finished when tela is destroyed at the end of
    // this function.
    TelaCairo tela(file, immagini);
    Opera(tela, righe, immagini, crediti);
}

} // namespace orvanta::bench
