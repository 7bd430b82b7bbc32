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

// Elements whose text a browser does not show (sorted, for a binary search).
constexpr std::array<std::string_view, 7> nascosti{"head", "noscript", "script", "style",
                                                   "svg",  "template", "title"};

// Elements that stand apart from what is around them, as paragraphs do (sorted).
constexpr std::array<std::string_view, 29> blocchi{
    "address", "article",    "aside",   "blockquote", "center", "dd",   "div", "dl",
    "dt",      "figcaption", "figure",  "footer",     "h1",     "h2",   "h3",  "h4",
    "h5",      "h6",         "header",  "hr",         "li",     "main", "nav", "ol",
    "p",       "pre",        "section", "table",      "ul"};

template <std::size_t N>
bool In(std::string_view nome, const std::array<std::string_view, N>& elenco)
{
    return std::binary_search(elenco.begin(), elenco.end(), nome);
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

    void FineRiga(int numero)
    {
        const int inizio = corrente_.empty() ? numero : numero_;
        righe.push_back({std::move(corrente_), inizio});
        corrente_.clear();
        spazio_ = false;
    }

    void FineRigaIniziata(int numero)
    {
        if (!corrente_.empty())
            FineRiga(numero);
    }

    // Ends the line in progress and leaves one empty line, as the gap between blocks.
    void FineBlocco(int numero)
    {
        FineRigaIniziata(numero);
        if (!righe.empty() && !righe.back().testo.empty())
            righe.push_back({std::string(), numero});
        spazio_ = false;
    }

private:
    std::string corrente_;
    int numero_ = 0;
    bool spazio_ = false;
};

// The parser's events, as they come: no tree is built, so a page of any size costs
// one pass and no more memory than its lines.
struct Lettura {
    Raccolta raccolta;
    xmlParserCtxtPtr contesto = nullptr;
    int nascosti = 0; // depth inside elements whose text is not shown
    bool primaCella = true;

    int Numero() const
    {
        return contesto ? AL_BISOGNO(LibreriaXml, xmlSAX2GetLineNumber)(contesto) : 0;
    }
};

std::string_view Nome(const xmlChar* nome)
{
    return nome ? std::string_view(reinterpret_cast<const char*>(nome)) : std::string_view();
}

void Apre(void* dati, const xmlChar* n, const xmlChar**)
{
    auto& l = *static_cast<Lettura*>(dati);
    const std::string_view nome = Nome(n);
    if (In(nome, nascosti) || l.nascosti > 0) {
        ++l.nascosti;
        return;
    }
    if (nome == "br") {
        l.raccolta.FineRiga(l.Numero());
    } else if (nome == "tr") {
        l.raccolta.FineRigaIniziata(l.Numero());
        l.primaCella = true;
    } else if (nome == "td" || nome == "th") {
        if (!l.primaCella)
            l.raccolta.Cella();
        l.primaCella = false;
    } else if (In(nome, blocchi)) {
        l.raccolta.FineBlocco(l.Numero());
    }
}

void Chiude(void* dati, const xmlChar* n)
{
    auto& l = *static_cast<Lettura*>(dati);
    const std::string_view nome = Nome(n);
    if (l.nascosti > 0) {
        --l.nascosti;
        return;
    }
    if (nome == "tr")
        l.raccolta.FineRigaIniziata(l.Numero());
    else if (In(nome, blocchi))
        l.raccolta.FineBlocco(l.Numero());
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
    if (!html && !contesto->wellFormed)
        return false;
    lettura.raccolta.FineBlocco(0);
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
