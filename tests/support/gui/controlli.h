// How the tests reach a window's controls: by their object names, which are the names of
// the members that hold them ("Label3"; "Navigator2" for a member array's). The members
// are private, so a test drives a window as an accessibility tool would, through what the
// window shows, and the windows' code can change without the tests reaching into it.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <source_location>

namespace orvanta::test {

// The control of `finestra` named `nome`, of type T. When there is none, or more than one,
// the test stops at once with the name, the type and the line of the call: a missing
// control is a fault of the window (or of the test) that no later check would explain.
template <typename T>
T* Controllo(const QObject& finestra, const QString& nome,
             std::source_location dove = std::source_location::current())
{
    const QList<T*> trovati = finestra.findChildren<T*>(nome);
    if (trovati.size() != 1)
        qFatal("%s:%u: %lld controls %s named \"%s\" in %s, not one", dove.file_name(),
               static_cast<unsigned>(dove.line()), static_cast<long long>(trovati.size()),
               T::staticMetaObject.className(), qPrintable(nome),
               finestra.metaObject()->className());
    return trovati.front();
}

// Control `indice` of the member array `nome`.
template <typename T>
T* Controllo(const QObject& finestra, const char* nome, std::size_t indice,
             std::source_location dove = std::source_location::current())
{
    return Controllo<T>(finestra, QString::fromLatin1(nome) + QString::number(indice), dove);
}

// The whole member array `nome` of N controls.
template <typename T, std::size_t N>
std::array<T*, N> Controlli(const QObject& finestra, const char* nome,
                            std::source_location dove = std::source_location::current())
{
    std::array<T*, N> fila{};
    for (std::size_t i = 0; i < N; ++i)
        fila[i] = Controllo<T>(finestra, nome, i, dove);
    return fila;
}

} // namespace orvanta::test
