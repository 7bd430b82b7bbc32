// The reader's notes store as the windows open it: a file it will not write is reported in
// one message, and moved aside only when the user agrees.
#pragma once

#include <QString>

#include "core/note/archivio_note.h"

#include <memory>

class QWidget;

namespace orvanta::views {

// The store, or none when it cannot be used; every reason is told to the user once.
std::unique_ptr<core::ArchivioNote> ApriNoteLettore(QWidget* genitore);

// "il verso è cambiato", beside a note or bookmark whose verse no longer reads as it did.
QString VersoCambiatoQt();

// "Inf. 5 100": the short reference of a verse.
QString RiferimentoVerso(const core::PostoVerso& posto);

} // namespace orvanta::views
