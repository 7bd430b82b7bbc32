// The biography view. The file is read anew at every choice, as the view never keeps
// more than the path.
#include "views/Vorlano.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/sistema/cartella_temp.h"
#include "core/sistema/risorse.h"
#include "core/testo/biografia.h"
#include "views/accessibilita.h"
#include "views/impaginazione.h"
#include "views/testo_poema_viste.h"
#include "views/zoom.h"

namespace orvanta::views {

namespace {

const QString tutteLeSezioni = QStringLiteral("(tutte le sezioni)");

// The section whose paragraph is a list of works separated by ";".
const QString sezioneElenco = QStringLiteral("Bibliografia");

// The text box shows CR LF line ends as line breaks, and the list of works one entry a
// line, as the print lays it out. `sezione`: the section the text begins in (none for the
// whole file, whose headers tell).
QString PerIlTesto(const std::string& testo, QString sezione = {})
{
    QStringList righe = QString::fromStdString(testo).split(QStringLiteral("\r\n"));
    for (QString& riga : righe) {
        if (riga.size() >= 2 && riga.startsWith(QLatin1Char('[')) &&
            riga.endsWith(QLatin1Char(']')))
            sezione = riga.mid(1, riga.size() - 2);
        else if (sezione.compare(sezioneElenco, Qt::CaseInsensitive) == 0)
            riga.replace(QLatin1Char(';'), QLatin1Char('\n'));
    }
    return righe.join(QLatin1Char('\n'));
}

} // namespace

namespace {

// What a screen reader says for the portrait and the text; the section list has its caption.
// clang-format off
constexpr NomeAccessibile nomiAccessibili[] = {
    {"Image1", "Ritratto di Vorlano Belmurri", nullptr},
    {"Combo1", "Sezione", nullptr},
    {"List1", "Testo della sezione", nullptr},
};
// clang-format on

} // namespace

Vorlano::Vorlano(QWidget* genitore) : QWidget(genitore)
{
    setWindowTitle(QStringLiteral("Vorlano Belmurri"));
    auto* corpo = ImpaginaVista(this, QStringLiteral("Vorlano Belmurri - La vita e le opere"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(widgets::ImmagineNitida(widgets::ImmagineRisorsa(core::RisorsaRitratto),
                                              Image1->devicePixelRatioF()));
    corpo->addWidget(Image1, 0, Qt::AlignTop);

    const QFont testo = widgets::FontSans(9.75);
    auto* destra = new QVBoxLayout;
    corpo->addLayout(destra, 1);
    auto* scelta = new QHBoxLayout;
    destra->addLayout(scelta);
    auto* etichetta = new QLabel(QStringLiteral("&Sezione:"), this);
    etichetta->setFont(testo);
    scelta->addWidget(etichetta);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(testo);
    Combo1->setMinimumWidth(widgets::Px(5400));
    etichetta->setBuddy(Combo1);
    scelta->addWidget(Combo1);
    scelta->addStretch(1);
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });

    List1 = new QPlainTextEdit(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(testo);
    List1->setReadOnly(true);
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    List1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    new Zoom(List1, List1, "zoom.biografia", 9.75);
    destra->addWidget(List1, 1);
    NominaControlli(this, nomiAccessibili);
    OrdineTabulazione({Combo1, List1});

    const std::string file = core::CartellaTemp() + "vorlano.plq";
    if (TestoDisponibile(this, file))
        ParseIniFile(QString::fromStdString(file));
}

QSize Vorlano::sizeHint() const
{
    return DimensioneVista();
}

void Vorlano::ParseIniFile(const QString& percorso)
{
    FileIni = percorso;
    Combo1->clear();
    Combo1->addItem(tutteLeSezioni);
    AddItemFromSection(*Combo1, percorso);
    Combo1->setCurrentIndex(0);
    Combo1_Click();
}

void Vorlano::AddItemFromSection(QComboBox& destinazione, const QString& percorso)
{
    const auto testo = core::LeggiTestoIni(percorso.toStdString());
    if (!testo)
        return;
    for (const std::string& nome : core::SezioniIni(*testo))
        destinazione.addItem(QString::fromStdString(nome));
}

void Vorlano::AddItemFromSection(QPlainTextEdit& destinazione, const QString& percorso,
                                 const QString& sezione)
{
    const auto testo = core::LeggiTestoIni(percorso.toStdString());
    if (!testo)
        return;
    if (const auto paragrafo = core::TestoSezioneIni(*testo, sezione.toStdString()))
        destinazione.setPlainText(PerIlTesto(*paragrafo, sezione));
}

void Vorlano::AddItemFromFile(QPlainTextEdit& destinazione, const QString& percorso)
{
    if (const auto testo = core::LeggiTestoIni(percorso.toStdString()))
        destinazione.setPlainText(PerIlTesto(core::TestoInteroIni(*testo)));
}

void Vorlano::Combo1_Click()
{
    List1->clear();
    if (Combo1->currentIndex() != 0)
        AddItemFromSection(*List1, FileIni, Combo1->currentText());
    else
        AddItemFromFile(*List1, FileIni);
    setWindowTitle(QStringLiteral("Vorlano Belmurri - ") + Combo1->currentText());
}

int Vorlano::SezioneScelta() const
{
    return Combo1->currentIndex();
}

} // namespace orvanta::views
