// An EPUB e-book: libzip opens the container, libxml2 reads META-INF/container.xml (which
// names the package document) and the package document (its manifest and the spine, the
// reading order); each XHTML document of the spine gives its lines as a web page does.
#include "core/importa/edizione.h"
#include "core/sistema/librerie_al_bisogno.h"

#include <algorithm>
#include <cctype>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <map>
#include <memory>
#include <set>
#include <zip.h>

namespace orvanta::core {

namespace {

// What the importer inflates at most from one e-book: a zip can claim any size, and a
// small file can hold a huge document.
constexpr std::size_t ByteMassimiEpub = 4 * DimensioneMassimaEdizione;
// The container and package documents are read into a tree, which costs many times their
// size: a real one is a few kilobytes, the package of a book of a thousand documents
// some tens.
constexpr std::size_t ByteMassimiPacchetto = 1024 * 1024;

[[noreturn]] void Rifiuta(const std::string& motivo)
{
    throw ErroreImportazione(0, "l'e-book EPUB " + motivo);
}

struct ChiudiZip {
    void operator()(zip_t* z) const { AL_BISOGNO(LibreriaZip, zip_discard)(z); }
};
struct ChiudiFile {
    void operator()(zip_file_t* f) const { AL_BISOGNO(LibreriaZip, zip_fclose)(f); }
};
struct LiberaDoc {
    void operator()(xmlDoc* d) const { AL_BISOGNO(LibreriaXml, xmlFreeDoc)(d); }
};

class Contenitore {
public:
    explicit Contenitore(std::string_view byte)
    {
        zip_error_t errore;
        AL_BISOGNO(LibreriaZip, zip_error_init)(&errore);
        zip_source_t* sorgente =
            AL_BISOGNO(LibreriaZip, zip_source_buffer_create)(byte.data(), byte.size(), 0, &errore);
        if (sorgente)
            zip_.reset(
                AL_BISOGNO(LibreriaZip, zip_open_from_source)(sorgente, ZIP_RDONLY, &errore));
        if (!zip_) {
            if (sorgente)
                AL_BISOGNO(LibreriaZip, zip_source_free)(sorgente);
            const std::string motivo = AL_BISOGNO(LibreriaZip, zip_error_strerror)(&errore);
            AL_BISOGNO(LibreriaZip, zip_error_fini)(&errore);
            Rifiuta("non si apre come archivio zip (" + motivo + ")");
        }
        AL_BISOGNO(LibreriaZip, zip_error_fini)(&errore);
    }

    // The entry's bytes, read no further than what is left of the budget, nor than
    // `massimo` bytes.
    std::string Leggi(const std::string& nome, std::size_t massimo = ByteMassimiEpub)
    {
        const std::unique_ptr<zip_file_t, ChiudiFile> file(
            AL_BISOGNO(LibreriaZip, zip_fopen)(zip_.get(), nome.c_str(), 0));
        if (!file)
            Rifiuta("non contiene " + nome);
        // The size the archive states only sizes the buffer; the budget bounds the reading.
        zip_stat_t st;
        AL_BISOGNO(LibreriaZip, zip_stat_init)(&st);
        std::size_t atteso = 0;
        if (AL_BISOGNO(LibreriaZip, zip_stat)(zip_.get(), nome.c_str(), 0, &st) == 0 &&
            (st.valid & ZIP_STAT_SIZE))
            atteso = static_cast<std::size_t>(
                std::min<zip_uint64_t>(st.size, std::min(massimo, ByteMassimiEpub - letti_)));
        std::string byte(atteso + 1, '\0');
        std::size_t pieni = 0;
        for (;;) {
            if (pieni == byte.size())
                byte.resize(byte.size() * 2);
            const zip_int64_t n = AL_BISOGNO(LibreriaZip, zip_fread)(
                file.get(), byte.data() + pieni, byte.size() - pieni);
            if (n < 0)
                Rifiuta("ha un elemento illeggibile: " + nome);
            if (n == 0)
                break;
            pieni += static_cast<std::size_t>(n);
            letti_ += static_cast<std::size_t>(n);
            if (pieni > massimo)
                Rifiuta("ha un " + nome + " di più di " + std::to_string(massimo / 1024) +
                        " kB: troppo grande per quello che è");
            if (letti_ > ByteMassimiEpub)
                Rifiuta("si espande oltre " + std::to_string(ByteMassimiEpub / (1024 * 1024)) +
                        " MB");
        }
        byte.resize(pieni);
        return byte;
    }

private:
    std::unique_ptr<zip_t, ChiudiZip> zip_;
    std::size_t letti_ = 0;
};

std::unique_ptr<xmlDoc, LiberaDoc> Xml(const std::string& byte, const std::string& nome)
{
    // No network, no external DTD and no entity replaced: the package files need none of
    // them, and a declared entity stays a reference in the tree, which the walk below does
    // not enter (libxml2's own limits still bound what checking a declaration costs).
    std::unique_ptr<xmlDoc, LiberaDoc> doc(AL_BISOGNO(LibreriaXml, xmlReadMemory)(
        byte.data(), static_cast<int>(byte.size()), nullptr, nullptr,
        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc || !AL_BISOGNO(LibreriaXml, xmlDocGetRootElement)(doc.get()))
        Rifiuta("ha un " + nome + " che non è XML");
    return doc;
}

// The first element among `n` and its next siblings.
const xmlNode* Elemento(const xmlNode* n)
{
    while (n && n->type != XML_ELEMENT_NODE)
        n = n->next;
    return n;
}

// An attribute's value as the document writes it: its text only. An entity reference in
// it is left out rather than expanded, and a default that a DTD declares is not taken.
std::string Attributo(const xmlNode* n, std::string_view nome)
{
    for (const xmlAttr* a = n->properties; a; a = a->next) {
        if (nome != reinterpret_cast<const char*>(a->name))
            continue;
        std::string valore;
        for (const xmlNode* t = a->children; t; t = t->next)
            if (t->type == XML_TEXT_NODE && t->content)
                valore += reinterpret_cast<const char*>(t->content);
        return valore;
    }
    return {};
}

// Every element of the tree in document order, without recursion. Only elements are
// entered: the child of an entity reference is its declaration, whose parent is the DTD,
// whose next sibling is the root again.
template <typename F>
void PerOgniElemento(const xmlDoc* doc, F&& f)
{
    const xmlNode* radice = AL_BISOGNO(LibreriaXml, xmlDocGetRootElement)(doc);
    const xmlNode* n = radice;
    while (n) {
        f(n, std::string_view(reinterpret_cast<const char*>(n->name)));
        if (const xmlNode* figlio = Elemento(n->children)) {
            n = figlio;
            continue;
        }
        while (n != radice && !Elemento(n->next))
            n = n->parent;
        n = n == radice ? nullptr : Elemento(n->next);
    }
}

// A manifest reference (relative to the package document, percent-encoded) as the name
// of a zip entry.
std::string Percorso(const std::string& cartella, const std::string& href)
{
    std::string decodificato;
    for (std::size_t i = 0; i < href.size(); ++i) {
        if (href[i] == '%' && i + 2 < href.size() &&
            std::isxdigit(static_cast<unsigned char>(href[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(href[i + 2]))) {
            decodificato += static_cast<char>(std::stoi(href.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (href[i] == '#') {
            break;
        } else {
            decodificato += href[i];
        }
    }
    std::vector<std::string> parti;
    std::string parte;
    for (const char c : cartella + decodificato + "/") {
        if (c != '/') {
            parte += c;
            continue;
        }
        if (parte == "..") {
            if (!parti.empty())
                parti.pop_back();
        } else if (!parte.empty() && parte != ".") {
            parti.push_back(parte);
        }
        parte.clear();
    }
    std::string percorso;
    for (const auto& p : parti)
        percorso += (percorso.empty() ? "" : "/") + p;
    return percorso;
}

} // namespace

std::vector<Riga> RigheEpub(std::string_view byte)
{
    Contenitore epub(byte);
    std::string opf;
    PerOgniElemento(
        Xml(epub.Leggi("META-INF/container.xml", ByteMassimiPacchetto), "META-INF/container.xml")
            .get(),
        [&](const xmlNode* n, std::string_view nome) {
            if (nome == "rootfile" && opf.empty())
                opf = Attributo(n, "full-path");
        });
    if (opf.empty())
        Rifiuta("non dice dove sia il suo documento di pacchetto (rootfile)");
    const auto pacchetto = Xml(epub.Leggi(opf, ByteMassimiPacchetto), opf);
    const std::string cartella = opf.substr(0, opf.rfind('/') + 1);

    std::map<std::string, std::string> manifesto;
    std::vector<std::string> ordine;
    PerOgniElemento(pacchetto.get(), [&](const xmlNode* n, std::string_view nome) {
        if (nome == "item")
            manifesto[Attributo(n, "id")] = Attributo(n, "href");
        else if (nome == "itemref")
            ordine.push_back(Attributo(n, "idref"));
    });
    if (ordine.empty())
        Rifiuta("ha una spine vuota: nessun documento da leggere");

    // Numbers count the lines of the documents one after the other, blank ones too, with a
    // blank line between documents.
    std::vector<Riga> righe;
    std::set<std::string> letti;
    int numero = 0, vuote = 0;
    for (const auto& id : ordine) {
        const auto voce = manifesto.find(id);
        if (voce == manifesto.end())
            Rifiuta("nomina nella spine un documento assente dal manifesto: " + id);
        const std::string percorso = Percorso(cartella, voce->second);
        if (!letti.insert(percorso).second)
            continue;
        for (auto& riga : RigheXhtml(epub.Leggi(percorso))) {
            riga.vuotePrima += vuote;
            numero += riga.vuotePrima + 1;
            riga.numero = numero;
            vuote = 0;
            if (righe.size() == RigheMassime)
                TroppeRighe(numero);
            righe.push_back(std::move(riga));
        }
        ++vuote;
    }
    return righe;
}

} // namespace orvanta::core
