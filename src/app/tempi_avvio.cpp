// Start-up timestamps on standard error, for bench/avvio/misura_avvio.py.
#include "app/tempi_avvio.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace orvanta::app {

namespace {

bool Attivi()
{
    static const bool attivi = std::getenv("ORVANTA_TEMPI_AVVIO") != nullptr;
    return attivi;
}

// Watches one window for its first paint, then goes.
class PrimoDisegno : public QObject {
public:
    PrimoDisegno(QWidget* finestra, const char* nome) : QObject(finestra), nome_(nome) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Paint)
            return false;
        // The paint is done when the event has been handled: print after it.
        oggetto->removeEventFilter(this);
        oggetto->event(evento);
        SegnaMomento(nome_);
        deleteLater();
        return true;
    }

private:
    const char* nome_;
};

} // namespace

void SegnaMomento(const char* nome)
{
    if (!Attivi())
        return;
    timespec adesso{};
    clock_gettime(CLOCK_MONOTONIC, &adesso);
    std::fprintf(stderr, "%s %lld\n", nome,
                 static_cast<long long>(adesso.tv_sec) * 1000000000LL + adesso.tv_nsec);
    std::fflush(stderr);
}

void SegnaPrimoDisegno(QWidget* finestra, const char* nome)
{
    if (Attivi())
        finestra->installEventFilter(new PrimoDisegno(finestra, nome));
}

} // namespace orvanta::app
