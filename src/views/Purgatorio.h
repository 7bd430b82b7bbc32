// The structure diagram of the Purgatorio, a fixed drawing.
#pragma once

#include "diagramma.h"

namespace orvanta::views {

class Purgatorio : public Diagramma {
    Q_OBJECT
public:
    explicit Purgatorio(QWidget* genitore = nullptr);
};

} // namespace orvanta::views
