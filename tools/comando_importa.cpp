// orvanta-cli importa [--prova] FILE | importa --annulla
#include "comandi.h"
#include "core/importa/importa.h"
#include "core/sistema/motivi_errore.h"
#include "core/testo/cantiche.h"

#include <iostream>
#include <string_view>
#include <system_error>

namespace orvanta::cli {

namespace {

// Returns 2, the usage status that ComandoImporta passes on for any other arrangement of
// arguments.
int Uso()
{
    std::cerr << "uso: orvanta-cli importa [--prova] FILE   installa il testo del poema dal FILE "
                 "(--prova: dice che cosa installerebbe, senza installarlo)\n"
                 "     orvanta-cli importa --annulla   rimette il testo che l'ultima "
                 "importazione ha sostituito\n";
    return 2;
}

// What a trial would install, book by book.
void Resoconto(const char* file, const core::Importazione& importazione)
{
    // Adds up the per-book counts for the headline before listing each book on its own line.
    int canti = 0, versi = 0;
    for (std::size_t l = 0; l < importazione.canti.size(); ++l) {
        canti += importazione.canti[l];
        versi += importazione.versi[l];
    }
    std::cout << file << ": si installerebbero " << canti << " canti e " << versi << " versi\n";
    for (std::size_t l = 0; l < importazione.canti.size(); ++l)
        std::cout << "  " << core::Cantiche[l].nome << ": " << importazione.canti[l] << " canti, "
                  << importazione.versi[l] << " versi\n";
    std::cout << "Prova: non è stato installato nulla.\n";
}

} // namespace

int ComandoImporta(int argc, char** argv)
{
    // Three shapes are accepted. "--annulla" alone has argc 2; "--prova FILE" has argc 3; a lone
    // FILE has argc 2 and must not start with '-'. For example, "importa --prova" with no file has
    // argc 2 and starts with '-', so it gets the usage message.
    const std::string_view primo = argc > 1 ? argv[1] : "";
    const bool annulla = argc == 2 && primo == "--annulla";
    const bool prova = argc == 3 && primo == "--prova";
    if (!annulla && !prova && (argc != 2 || primo.starts_with("-")))
        return Uso();
    // Always the last argument; with --annulla it is the option itself, and that branch never
    // reads it.
    const char* file = argv[argc - 1];
    try {
        if (annulla) {
            const std::string destinazione = core::AnnullaImportazione();
            std::cout << "Rimesso il testo che c'era prima dell'ultima importazione in "
                      << destinazione << ": Ostrana Orvanta lo userà al prossimo avvio.\n";
            return 0;
        }
        // A trial goes through ProvaTesto and reports what it would install; otherwise
        // ImportaTesto installs the text and reports the destination. Both report the left-out
        // parts the same way.
        const core::Importazione importazione =
            prova ? core::ProvaTesto(file) : core::ImportaTesto(file);
        // What was left out, so that the reader can check that it held no verse.
        for (const auto& scarto : importazione.scarti)
            std::cerr << file << ": " << scarto.descrizione << "\n";
        if (prova)
            Resoconto(file, importazione);
        else
            std::cout << "Testo installato in " << importazione.destinazione
                      << ": Ostrana Orvanta lo userà al prossimo avvio.\n";
        return 0;
    } catch (const core::ErroreImportazione& e) {
        // Errors from --annulla are prefixed with the program's name and have no "not installed"
        // suffix, since undoing installs nothing.
        std::cerr << (annulla ? "orvanta-cli" : file) << ": " << e.what()
                  << (annulla ? ".\n" : "; il testo non è stato installato.\n");
    } catch (const std::exception& e) {
        std::cerr << "orvanta-cli: " << core::SpiegaErrore(e)
                  << (annulla ? ".\n" : "; il testo non è stato installato.\n");
    }
    return 1;
}

} // namespace orvanta::cli
