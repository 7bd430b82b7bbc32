// A web page saved from a browser, or an XHTML document of an e-book, as the lines a
// browser shows: libxml2's HTML parser reads the markup (entities, encodings, broken
// markup), and its events break lines where the page's blocks and <br> do.
#include "core/importa/edizione.h"
#include "core/sistema/librerie_al_bisogno.h"
#include "core/testo/utf8.h"

#include <algorithm>
#include <array>
#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <limits>
#include <memory>

namespace orvanta::core {

namespace {

// What an element does to the lines: nothing, hide its text, stand apart as a paragraph
// does, end a line, make a table row or cell.
enum class Genere { Altro, Nascosto, Blocco, ACapo, RigaTabella, Cella };

struct Elemento {
    std::string_view nome;
    Genere genere;
};

// clang-format off
// Sorted by name, for a binary search.
constexpr std::array<Elemento, 40> elementi{{
    {"address", Genere::Blocco}, {"article", Genere::Blocco}, {"aside", Genere::Blocco},
    {"blockquote", Genere::Blocco}, {"br", Genere::ACapo}, {"center", Genere::Blocco},
    {"dd", Genere::Blocco}, {"div", Genere::Blocco}, {"dl", Genere::Blocco},
    {"dt", Genere::Blocco}, {"figcaption", Genere::Blocco}, {"figure", Genere::Blocco},
    {"footer", Genere::Blocco}, {"h1", Genere::Blocco}, {"h2", Genere::Blocco},
    {"h3", Genere::Blocco}, {"h4", Genere::Blocco}, {"h5", Genere::Blocco},
    {"h6", Genere::Blocco}, {"head", Genere::Nascosto}, {"header", Genere::Blocco},
    {"hr", Genere::Blocco}, {"li", Genere::Blocco}, {"main", Genere::Blocco},
    {"nav", Genere::Blocco}, {"noscript", Genere::Nascosto}, {"ol", Genere::Blocco},
    {"p", Genere::Blocco}, {"pre", Genere::Blocco}, {"script", Genere::Nascosto},
    {"section", Genere::Blocco}, {"style", Genere::Nascosto}, {"svg", Genere::Nascosto},
    {"table", Genere::Blocco}, {"td", Genere::Cella}, {"template", Genere::Nascosto},
    {"th", Genere::Cella}, {"title", Genere::Nascosto}, {"tr", Genere::RigaTabella},
    {"ul", Genere::Blocco},
}};
// clang-format on

Genere GenereDi(std::string_view nome)
{
    const auto e =
        std::lower_bound(elementi.begin(), elementi.end(), nome,
                         [](const Elemento& x, std::string_view n) { return x.nome < n; });
    return e != elementi.end() && e->nome == nome ? e->genere : Genere::Altro;
}

class Raccolta {
public:
    std::vector<Riga> righe;

    // Text as a browser lays it out: runs of white space are one blank, none at the start
    // of a line or after a cell's tab; a no-break space is a blank that always shows.
    void Testo(std::string_view testo, int numero)
    {
        const auto bianco = [](char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
        };
        for (std::size_t i = 0; i < testo.size();) {
            if (bianco(testo[i])) {
                spazio_ = true;
                ++i;
                continue;
            }
            if (corrente_.empty())
                numero_ = numero;
            if (spazio_ && !corrente_.empty() && corrente_.back() != '\t')
                corrente_ += ' ';
            spazio_ = false;
            if (testo.substr(i).starts_with("\xC2\xA0")) {
                corrente_ += ' ';
                i += 2;
                continue;
            }
            // Up to the next blank or no-break space, the bytes go as they are.
            std::size_t j = i + 1;
            while (j < testo.size() && !bianco(testo[j]) && testo[j] != '\xC2')
                ++j;
            corrente_.append(testo.substr(i, j - i));
            i = j;
        }
    }

    void Cella()
    {
        corrente_ += '\t';
        spazio_ = false;
    }

    // Ends the line in progress; a blank one is counted before the next rather than kept.
    // One over RigheMassime is noted in `oltre` and not kept.
    void FineRiga(int numero)
    {
        const bool vuota = corrente_.empty();
        if (RigaVuota(corrente_)) {
            ++vuote_;
        } else if (righe.size() == RigheMassime) {
            oltre = numero;
        } else {
            righe.push_back({std::move(corrente_), numero_, vuote_});
            vuote_ = 0;
        }
        ultimaVuota_ = vuota;
        iniziata_ = true;
        corrente_.clear();
        spazio_ = false;
    }

    void FineRigaIniziata(int numero)
    {
        if (!corrente_.empty())
            FineRiga(numero);
    }

    // Ends the line in progress and leaves one empty line, as the gap between blocks,
    // unless the last line was one.
    void FineBlocco(int numero)
    {
        FineRigaIniziata(numero);
        if (iniziata_ && !ultimaVuota_) {
            ++vuote_;
            ultimaVuota_ = true;
        }
        spazio_ = false;
    }

    // The line of the page that came one over RigheMassime, or 0.
    int oltre = 0;

private:
    std::string corrente_;
    int numero_ = 0;
    int vuote_ = 0;
    bool iniziata_ = false;    // a line has ended
    bool ultimaVuota_ = false; // the last line that ended was empty
    bool spazio_ = false;
};

// The parser's events, as they come: no tree is built, so a page of any size costs
// one pass and no more memory than its lines.
struct Lettura {
    Raccolta raccolta;
    xmlParserCtxtPtr contesto = nullptr;
    int nascosti = 0; // depth inside elements whose text is not shown
    bool primaCella = true;

    // The parser gives each name from its dictionary, one pointer for each name: a page
    // of one element repeated (a <br> per line) looks it up once.
    Genere GenereDi(const xmlChar* nome)
    {
        if (nome != ultimoNome_) {
            ultimoNome_ = nome;
            ultimoGenere_ = core::GenereDi(
                nome ? std::string_view(reinterpret_cast<const char*>(nome)) : std::string_view());
        }
        return ultimoGenere_;
    }

    int Numero() const
    {
        return contesto ? AL_BISOGNO(LibreriaXml, xmlSAX2GetLineNumber)(contesto) : 0;
    }

    // Stops the parser once the page has given more lines than an edition has.
    void FermaSeTroppe() const
    {
        if (raccolta.oltre != 0 && contesto)
            AL_BISOGNO(LibreriaXml, xmlStopParser)(contesto);
    }

private:
    const xmlChar* ultimoNome_ = nullptr;
    Genere ultimoGenere_ = Genere::Altro;
};

void Apre(void* dati, const xmlChar* n, const xmlChar**)
{
    auto& l = *static_cast<Lettura*>(dati);
    const Genere genere = l.GenereDi(n);
    if (genere == Genere::Nascosto || l.nascosti > 0) {
        ++l.nascosti;
        return;
    }
    switch (genere) {
    case Genere::ACapo:
        l.raccolta.FineRiga(l.Numero());
        break;
    case Genere::RigaTabella:
        l.raccolta.FineRigaIniziata(l.Numero());
        l.primaCella = true;
        break;
    case Genere::Cella:
        if (!l.primaCella)
            l.raccolta.Cella();
        l.primaCella = false;
        break;
    case Genere::Blocco:
        l.raccolta.FineBlocco(l.Numero());
        break;
    case Genere::Nascosto:
    case Genere::Altro:
        break;
    }
    l.FermaSeTroppe();
}

void Chiude(void* dati, const xmlChar* n)
{
    auto& l = *static_cast<Lettura*>(dati);
    if (l.nascosti > 0) {
        --l.nascosti;
        return;
    }
    const Genere genere = l.GenereDi(n);
    if (genere == Genere::RigaTabella)
        l.raccolta.FineRigaIniziata(l.Numero());
    else if (genere == Genere::Blocco)
        l.raccolta.FineBlocco(l.Numero());
    l.FermaSeTroppe();
}

void Caratteri(void* dati, const xmlChar* testo, int n)
{
    auto& l = *static_cast<Lettura*>(dati);
    if (l.nascosti == 0 && n > 0)
        l.raccolta.Testo(
            std::string_view(reinterpret_cast<const char*>(testo), static_cast<std::size_t>(n)),
            l.Numero());
}

struct LiberaContesto {
    void operator()(xmlParserCtxtPtr c) const { AL_BISOGNO(LibreriaXml, xmlFreeParserCtxt)(c); }
};

// Reads the bytes with libxml2's HTML parser or with its XML parser, from their events
// alone; false when the XML parser finds the document not well-formed.
bool Leggi(std::string_view byte, bool html, std::vector<Riga>& righe)
{
    if (byte.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw ErroreImportazione(0, "la pagina web è troppo grande");
    const int n = static_cast<int>(byte.size());
    const std::unique_ptr<xmlParserCtxt, LiberaContesto> contesto(
        html ? AL_BISOGNO(LibreriaXml, htmlCreateMemoryParserCtxt)(byte.data(), n)
             : AL_BISOGNO(LibreriaXml, xmlCreateMemoryParserCtxt)(byte.data(), n));
    if (!contesto || !contesto->sax)
        throw ErroreImportazione(0, "la pagina web non si può leggere");
    *contesto->sax = xmlSAXHandler{};
    contesto->sax->startElement = Apre;
    contesto->sax->endElement = Chiude;
    contesto->sax->characters = Caratteri;
    contesto->sax->ignorableWhitespace = Caratteri;
    Lettura lettura;
    contesto->userData = &lettura;
    lettura.contesto = contesto.get();
    if (html) {
        // Bytes that are not UTF-8 are Windows-1252, as browsers take them (whatever the
        // page declares: a page saved as ISO 8859-1 holds its typographic quotes there);
        // UTF-8 is what the parser assumes.
        if (!Utf8Valido(byte))
            if (xmlCharEncodingHandlerPtr windows =
                    AL_BISOGNO(LibreriaXml, xmlFindCharEncodingHandler)("WINDOWS-1252"))
                AL_BISOGNO(LibreriaXml, xmlSwitchToEncoding)(contesto.get(), windows);
        AL_BISOGNO(LibreriaXml, htmlCtxtUseOptions)
        (contesto.get(),
         HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
        AL_BISOGNO(LibreriaXml, htmlParseDocument)(contesto.get());
    } else {
        // No network, no entities beyond XML's own five.
        AL_BISOGNO(LibreriaXml, xmlCtxtUseOptions)
        (contesto.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        AL_BISOGNO(LibreriaXml, xmlParseDocument)(contesto.get());
    }
    lettura.contesto = nullptr;
    if (lettura.raccolta.oltre != 0)
        TroppeRighe(lettura.raccolta.oltre);
    if (!html && !contesto->wellFormed)
        return false;
    lettura.raccolta.FineBlocco(0);
    if (lettura.raccolta.oltre != 0)
        TroppeRighe(lettura.raccolta.oltre);
    righe = std::move(lettura.raccolta.righe);
    return true;
}

} // namespace

std::vector<Riga> RigheHtml(std::string_view byte)
{
    std::vector<Riga> righe;
    Leggi(byte, true, righe);
    return righe;
}

std::vector<Riga> RigheXhtml(std::string_view byte)
{
    // E-books in the wild hold HTML entities and loose markup: those go as web pages.
    std::vector<Riga> righe;
    if (!Leggi(byte, false, righe))
        Leggi(byte, true, righe);
    return righe;
}

} // namespace orvanta::core
