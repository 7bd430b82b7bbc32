// The structure diagram of the Paradiso, a fixed drawing.
#pragma once

#include "views/diagramma.h"

namespace orvanta::views {

class Paradiso : public Diagramma {
    Q_OBJECT
public:
    explicit Paradiso(QWidget* genitore = nullptr);
};

} // namespace orvanta::views
