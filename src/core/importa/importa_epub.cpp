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
#include <zip.h>

namespace orvanta::core {

namespace {

// What the importer inflates at most from one e-book: a zip can claim any size, and a
// small file can hold a huge document.
constexpr std::size_t ByteMassimiEpub = 4 * DimensioneMassimaEdizione;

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

    // The entry's bytes, read no further than what is left of the budget.
    std::string Leggi(const std::string& nome)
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
            atteso =
                static_cast<std::size_t>(std::min<zip_uint64_t>(st.size, ByteMassimiEpub - letti_));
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
    // No network and no entity expansion: the package files need neither.
    std::unique_ptr<xmlDoc, LiberaDoc> doc(AL_BISOGNO(LibreriaXml, xmlReadMemory)(
        byte.data(), static_cast<int>(byte.size()), nullptr, nullptr,
        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc || !AL_BISOGNO(LibreriaXml, xmlDocGetRootElement)(doc.get()))
        Rifiuta("ha un " + nome + " che non è XML");
    return doc;
}

std::string Attributo(const xmlNode* n, const char* nome)
{
    xmlChar* valore =
        AL_BISOGNO(LibreriaXml, xmlGetProp)(n, reinterpret_cast<const xmlChar*>(nome));
    std::string s = valore ? reinterpret_cast<const char*>(valore) : "";
    // xmlFree is a variable of the library holding its deallocator.
    (*AL_BISOGNO(LibreriaXml, xmlFree))(valore);
    return s;
}

// Every element of the tree in document order, without recursion.
template <typename F>
void PerOgniElemento(const xmlDoc* doc, F&& f)
{
    const xmlNode* radice = AL_BISOGNO(LibreriaXml, xmlDocGetRootElement)(doc);
    const xmlNode* n = radice;
    while (n) {
        if (n->type == XML_ELEMENT_NODE)
            f(n, std::string_view(reinterpret_cast<const char*>(n->name)));
        if (n->children) {
            n = n->children;
            continue;
        }
        while (n && n != radice && !n->next)
            n = n->parent;
        n = (n && n != radice) ? n->next : nullptr;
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
    PerOgniElemento(Xml(epub.Leggi("META-INF/container.xml"), "META-INF/container.xml").get(),
                    [&](const xmlNode* n, std::string_view nome) {
                        if (nome == "rootfile" && opf.empty())
                            opf = Attributo(n, "full-path");
                    });
    if (opf.empty())
        Rifiuta("non dice dove sia il suo documento di pacchetto (rootfile)");
    const auto pacchetto = Xml(epub.Leggi(opf), opf);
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

    std::vector<Riga> righe;
    for (const auto& id : ordine) {
        const auto voce = manifesto.find(id);
        if (voce == manifesto.end())
            Rifiuta("nomina nella spine un documento assente dal manifesto: " + id);
        for (auto& riga : RigheXhtml(epub.Leggi(Percorso(cartella, voce->second)))) {
            riga.numero = static_cast<int>(righe.size()) + 1;
            righe.push_back(std::move(riga));
        }
        righe.push_back({std::string(), static_cast<int>(righe.size()) + 1});
    }
    return righe;
}

} // namespace orvanta::core
