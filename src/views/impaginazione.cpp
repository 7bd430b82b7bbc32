// The common frame of the reading views.
#include "views/impaginazione.h"

#include <QBoxLayout>
#include <QWidget>

#include "views/titolo_ombreggiato.h"

namespace orvanta::views {

QSize DimensioneVista()
{
    // The height is 7,650 less 1,365 and 390 twips, that is 5,895 twips; both sides become pixels
    // through Px.
    return {widgets::Px(10875), widgets::Px(7650 - 1365 - 390)};
}

QHBoxLayout* ImpaginaVista(QWidget* vista, const QString& titolo)
{
    vista->setFont(widgets::FontSans(8.25));
    // The heading sits above the body row, which gets stretch 1, so the body takes any extra
    // height.
    auto* pagina = Compatta(new QVBoxLayout(vista));
    pagina->addWidget(new TitoloOmbreggiato(titolo, vista));
    auto* corpo = new QHBoxLayout;
    pagina->addLayout(corpo, 1);
    return corpo;
}

} // namespace orvanta::views
