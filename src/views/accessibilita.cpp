// The accessible names, the tab order and the spoken verses of the views.
#include "views/accessibilita.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "core/testo/cantiche.h"
#include "core/testo/numero_romano.h"
#include "views/colonna_fronte.h"

namespace orvanta::views {

void NominaControlli(QWidget* vista, std::span<const NomeAccessibile> nomi)
{
    for (const NomeAccessibile& n : nomi)
        for (QWidget* controllo : vista->findChildren<QWidget*>(QString::fromLatin1(n.controllo))) {
            controllo->setAccessibleName(QString::fromUtf8(n.nome));
            if (n.descrizione)
                controllo->setAccessibleDescription(QString::fromUtf8(n.descrizione));
            // A drop-down list's popup is read as the list it opens.
            if (auto* tendina = qobject_cast<QComboBox*>(controllo))
                tendina->view()->setAccessibleName(QString::fromUtf8(n.nome));
        }
}

void OrdineTabulazione(std::initializer_list<QWidget*> controlli)
{
    QWidget* prima = nullptr;
    for (QWidget* controllo : controlli) {
        if (prima)
            QWidget::setTabOrder(prima, controllo);
        prima = controllo;
    }
}

void MostraValore(QLabel* valore, const QString& testo)
{
    valore->setText(testo);
    valore->setAccessibleDescription(testo);
}

QString RiferimentoParlato(int libro, int canto, int verso)
{
    const std::string_view nome = core::Cantiche.at(static_cast<std::size_t>(libro)).nome;
    return QStringLiteral("%1, canto %2, verso %3")
        .arg(QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size())),
             QString::fromStdString(core::NumeroRomano(canto)))
        .arg(verso);
}

QString VersoParlato(int libro, int canto, int verso, const QString& testo)
{
    return RiferimentoParlato(libro, canto, verso) + QStringLiteral(": ") + testo;
}

QString VersoParlato(int libro, int canto, int verso, const QString& testo,
                     const FronteDaLeggere& fronte)
{
    QString parlato = VersoParlato(libro, canto, verso, testo);
    if (fronte.righe.isEmpty())
        return parlato;
    // A verse that ends on a pause of its own is not given a full stop after it.
    const QString fine = testo.trimmed().right(1);
    const bool pausa = !fine.isEmpty() && QStringLiteral(".,;:!?\u2026").contains(fine);
    parlato += pausa ? QStringLiteral(" ") : QStringLiteral(". ");
    if (!fronte.blocco)
        parlato += QStringLiteral("A fronte: ");
    else if (fronte.versi == 1)
        parlato += QStringLiteral("A fronte del verso %1: ").arg(verso);
    else
        parlato += QStringLiteral("A fronte dei versi da %1 a %2: ")
                       .arg(verso)
                       .arg(verso + fronte.versi - 1);
    // Each line on a line of its own, as the column shows them.
    return parlato + fronte.righe.join(QLatin1Char('\n'));
}

} // namespace orvanta::views
