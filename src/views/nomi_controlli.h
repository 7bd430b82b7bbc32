// The object names of the controls. Each control is named as the member that holds it, and
// a control of a member array by the member and its index ("Command10", "Command11"), so
// that accessibility tools and debuggers tell the controls apart and the tests, to which
// the members are private, find them by name.
#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace orvanta::views {

// Names the controls of a member array `nome`0, `nome`1, ...
template <typename Controllo, std::size_t N>
void NominaFila(const std::array<Controllo*, N>& fila, const char* nome)
{
    for (std::size_t i = 0; i < N; ++i)
        fila[i]->setObjectName(QString::fromLatin1(nome) + QString::number(i));
}

} // namespace orvanta::views
