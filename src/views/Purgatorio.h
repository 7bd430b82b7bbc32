// The structure diagram of the Purgatorio, a fixed drawing.
#pragma once

#include "views/diagramma.h"

namespace orvanta::views {

class Purgatorio : public Diagramma {
    Q_OBJECT
public:
    explicit Purgatorio(QWidget* genitore = nullptr);
};

} // namespace orvanta::views
