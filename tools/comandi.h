// The commands of orvanta-cli; each returns the process exit status.
#pragma once

namespace orvanta::cli {

// importa [--prova] FILE | importa --annulla: validates a poem text and installs it for the
// user (or only tells what it would install), or puts back the text the last import
// replaced; 1 when refused or nothing to undo, 2 on a usage error.
int ComandoImporta(int argc, char** argv);

// affianca FILE [--nome NOME] [--lingua CODICE] | --elenco | --rimuovi NOME: saves a second
// text to set beside the poem, lists them, removes one; 1 when refused or nothing to list or
// remove, 2 on a usage error.
int ComandoAffianca(int argc, char** argv);

// varianti NOME [LIBRO [CANTO]] [--ignora-grafia]: the verses an Italian edition reads
// otherwise, word by word, with the counts per canto and book; 0 with variants, 1 with none
// or no such text, 2 on a usage error.
int ComandoVarianti(int argc, char** argv);

// cerca [--senza-accenti] [--parola] TESTO: every hit of the text in the whole poem; 0 with
// hits, 1 with none, 2 on a usage error.
int ComandoCerca(int argc, char** argv);

// concordanza [--senza-accenti] [--parola] PAROLA: every occurrence in context and the
// counts per book; 0 with hits, 1 with none, 2 on a usage error.
int ComandoConcordanza(int argc, char** argv);

// frequenze [--primi N]: the word forms by frequency, with their counts per book.
int ComandoFrequenze(int argc, char** argv);

// rime DESINENZA | rime --verso RIF: rhyme groups by their ending, or a verse's partners;
// 1 for nothing found or a verse the poem lacks, 2 for a citation that does not read.
int ComandoRime(int argc, char** argv);

// verso [--terzina] [--a-fronte NOME] RIF: the verse or its tercet with the copy command's
// reference line, and below it the lines of a second text aligned with it; 1 for a verse
// the poem lacks or no such text, 2 for a citation that does not read.
int ComandoVerso(int argc, char** argv);

// metrica RIF | --sillabe [RIF | LIBRO [CANTO]] | --statistiche | --cerca FIGURA|TIPO|SCHEMA:
// the metre of one verse in detail, the syllables of verses one line each, the counts per
// book, the verses with a figure, type, ending or pattern of stresses; 1 for nothing found
// or a verse the poem lacks, 2 on a usage error.
int ComandoMetrica(int argc, char** argv);

// stampa LAVORO ...: writes one print job's PDF and prints its path; 2 on a usage error,
// 1 when the job fails.
int ComandoStampa(int argc, char** argv);

// note elenca [--libro LIBRO] | aggiungi [--sostituisci] RIF TESTO | elimina RIF |
// esporta [-o FILE]: the reader's notes; 1 when there is nothing to do (a note already
// there, none to remove) or the store fails, 2 on a usage error.
int ComandoNote(int argc, char** argv);

// segnalibri elenca [--libro LIBRO] | aggiungi RIF | elimina RIF: the reader's bookmarks,
// with the exit statuses of note.
int ComandoSegnalibri(int argc, char** argv);

} // namespace orvanta::cli
