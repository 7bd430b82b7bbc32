// The structure diagram of the Inferno, a fixed drawing.
#pragma once

#include "views/diagramma.h"

namespace orvanta::views {

class Inferno : public Diagramma {
    Q_OBJECT
public:
    explicit Inferno(QWidget* genitore = nullptr);
};

} // namespace orvanta::views
