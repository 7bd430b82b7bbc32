// A web page saved from a browser, or an XHTML document of an e-book, as the lines a
// browser shows: libxml2's HTML parser builds the tree (entities, encodings, broken
// markup), and a walk of the tree breaks lines where the page's blocks and <br> do.
#include "edizione.h"
#include "utf8.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <array>
#include <memory>

namespace Ostrana {

namespace {

// Elements whose text a browser does not show.
constexpr std::array<std::string_view, 7> nascosti{
    "head", "script", "style", "title", "noscript", "template", "svg"};

// Elements that stand apart from what is around them, as paragraphs do.
constexpr std::array<std::string_view, 29> blocchi{
    "p", "div", "h1", "h2", "h3", "h4", "h5", "h6", "li", "ul", "ol", "dl", "dt", "dd",
    "blockquote", "pre", "table", "section", "article", "header", "footer", "nav", "aside",
    "main", "figure", "figcaption", "hr", "address", "center"};

bool In(std::string_view nome, auto const& elenco)
{
    for (const auto& e : elenco)
        if (e == nome)
            return true;
    return false;
}

std::string_view Nome(const xmlNode* n)
{
    return n->name ? std::string_view(reinterpret_cast<const char*>(n->name)) : std::string_view();
}

class Raccolta {
public:
    std::vector<Riga> righe;

    // Text as a browser lays it out: runs of white space are one blank, none at the start
    // of a line or after a cell's tab; a no-break space is a blank that always shows.
    void Testo(std::string_view testo, int numero)
    {
        for (std::size_t i = 0; i < testo.size();) {
            const char32_t c = LeggiCarattere(testo, i);
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
                spazio_ = true;
                continue;
            }
            if (corrente_.empty())
                numero_ = numero;
            if (spazio_ && !corrente_.empty() && corrente_.back() != '\t')
                corrente_ += ' ';
            spazio_ = false;
            AggiungiUtf8(corrente_, c == 0xA0 ? U' ' : c);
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

void Entra(const xmlNode* n, Raccolta& r, bool& primaCella)
{
    const int numero = static_cast<int>(xmlGetLineNo(n));
    const std::string_view nome = Nome(n);
    if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
        if (n->content)
            r.Testo(reinterpret_cast<const char*>(n->content), numero);
    } else if (nome == "br") {
        r.FineRiga(numero);
    } else if (nome == "tr") {
        r.FineRigaIniziata(numero);
        primaCella = true;
    } else if (nome == "td" || nome == "th") {
        if (!primaCella)
            r.Cella();
        primaCella = false;
    } else if (In(nome, blocchi)) {
        r.FineBlocco(numero);
    }
}

void Esci(const xmlNode* n, Raccolta& r)
{
    const std::string_view nome = Nome(n);
    if (n->type != XML_ELEMENT_NODE)
        return;
    if (nome == "tr")
        r.FineRigaIniziata(static_cast<int>(xmlGetLineNo(n)));
    else if (In(nome, blocchi))
        r.FineBlocco(static_cast<int>(xmlGetLineNo(n)));
}

bool Visibile(const xmlNode* n)
{
    return n->type != XML_ELEMENT_NODE || !In(Nome(n), nascosti);
}

struct LiberaDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

} // namespace

std::vector<Riga> RigheHtml(std::string_view byte)
{
    const int opzioni = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                        HTML_PARSE_NONET | HTML_PARSE_COMPACT;
    const std::unique_ptr<xmlDoc, LiberaDoc> doc(htmlReadMemory(
        byte.data(), static_cast<int>(byte.size()), nullptr,
        Utf8Valido(byte) ? "UTF-8" : nullptr, opzioni));
    Raccolta raccolta;
    const xmlNode* radice = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!radice)
        throw ErroreImportazione(0, "la pagina web non ha un contenuto leggibile");
    // The walk keeps no stack of its own: the tree's parent links lead back up, so that
    // however deep the markup nests, it costs no recursion.
    bool primaCella = true;
    const xmlNode* n = radice;
    while (n) {
        const bool visibile = Visibile(n);
        if (visibile)
            Entra(n, raccolta, primaCella);
        if (visibile && n->children) {
            n = n->children;
            continue;
        }
        while (n) {
            if (Visibile(n))
                Esci(n, raccolta);
            if (n == radice) {
                n = nullptr;
                break;
            }
            if (n->next) {
                n = n->next;
                break;
            }
            n = n->parent;
        }
    }
    raccolta.FineBlocco(0);
    return raccolta.righe;
}

} // namespace Ostrana
