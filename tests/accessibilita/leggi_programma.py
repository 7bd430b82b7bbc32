"""Reads the real program through the accessibility bus, as a screen reader would.

Run under an X server (xvfb-run) and a private session bus (dbus-run-session), with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1: starts the program in private folders, waits for it on
the bus, finds each of the toolbar's eleven buttons by its Italian name, has the reader on
show (pressing "Orvanta" through its accessible action if it is not) and reads the first
verse of the reader, which must be the installed text's first verse with its place. Leaves
by pressing "Esci" the same way. Usage: leggi_programma.py PROGRAM
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

PULSANTI = ["Orvanta", "Ricerca", "Vorlano", "Tips", "Numeri", "Inferno",
            "Purgatorio", "Paradiso", "Stampa", "Info", "Esci"]
APPLICAZIONE = "Ostrana Orvanta"
ATTESA = 30.0


def fallisci(motivo):
    print("FAIL: " + motivo, file=sys.stderr)
    sys.exit(1)


def aspetta(cosa, descrizione):
    """Polls cosa() until it gives something, for ATTESA seconds at most."""
    fine = time.monotonic() + ATTESA
    while time.monotonic() < fine:
        trovato = cosa()
        if trovato:
            return trovato
        time.sleep(0.2)
    fallisci("waited %d s for %s" % (ATTESA, descrizione))


def figli(nodo):
    try:
        return [nodo.getChildAtIndex(i) for i in range(nodo.childCount)]
    except Exception:  # a node that went away while it was read
        return []


def cerca(nodo, prova, dentro_liste=False):
    """Every node under nodo for which prova is true, depth first. The rows of a list are
    not walked unless asked: the reader's list alone has a hundred."""
    trovati = []
    for figlio in figli(nodo):
        if figlio is None:
            continue
        if prova(figlio):
            trovati.append(figlio)
        if dentro_liste or figlio.getRole() not in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
                                                    pyatspi.ROLE_TREE_TABLE):
            trovati += cerca(figlio, prova, dentro_liste)
    return trovati


def applicazione():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in figli(desktop):
        if app is not None and app.name == APPLICAZIONE:
            return app
    return None


def pulsanti_barra(app):
    """The toolbar's buttons by name, once a toolbar with buttons is there."""
    barre = cerca(app, lambda n: n.getRole() == pyatspi.ROLE_TOOL_BAR)
    for barra in barre:
        trovati = {b.name: b for b in figli(barra) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        if trovati:
            return trovati
    return None


def premi(pulsante):
    azioni = pulsante.queryAction()
    nomi = [azioni.getName(i) for i in range(azioni.nActions)]
    if "Press" not in nomi:
        fallisci("%s has no press action, only %s" % (pulsante.name, nomi))
    azioni.doAction(nomi.index("Press"))


def lista_versi(app):
    liste = cerca(app, lambda n: n.getRole() == pyatspi.ROLE_LIST
                  and n.name == "Versi del canto")
    return liste[0] if liste and liste[0].childCount > 0 else None


def primo_verso_installato(cartella_temp):
    """Verse 1 of canto 1 of the text the program put in place: the line after the first
    empty line, in ISO 8859-1."""
    with open(os.path.join(cartella_temp, "orvanta.plq"), "rb") as f:
        righe = f.read().decode("latin-1").replace("\r\n", "\n").split("\n")
    return righe[righe.index("") + 1]


def main():
    programma = sys.argv[1]
    radice = tempfile.mkdtemp(prefix="orvanta-accessibilita-")
    ambiente = dict(os.environ)
    for nome, cartella in (("XDG_RUNTIME_DIR", "runtime"), ("XDG_CONFIG_HOME", "config"),
                           ("XDG_DATA_HOME", "data"), ("HOME", "home")):
        ambiente[nome] = os.path.join(radice, cartella)
        os.makedirs(ambiente[nome], mode=0o700)
    ambiente["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    ambiente["QT_QPA_PLATFORM"] = "xcb"
    processo = subprocess.Popen([programma], env=ambiente)
    try:
        app = aspetta(applicazione, "the program on the accessibility bus")
        pulsanti = aspetta(lambda: pulsanti_barra(app), "the toolbar's buttons")
        mancanti = [p for p in PULSANTI if p not in pulsanti]
        if mancanti:
            fallisci("toolbar buttons not found by name: %s (found: %s)"
                     % (", ".join(mancanti), ", ".join(sorted(pulsanti))))
        for nome in PULSANTI:
            if not pulsanti[nome].description:
                fallisci("toolbar button %s has no description" % nome)

        if lista_versi(app) is None:
            premi(pulsanti["Orvanta"])
        lista = aspetta(lambda: lista_versi(app), "the reader's verses")
        atteso = "Inferno, canto I, verso 1: " + primo_verso_installato(
            os.path.join(ambiente["XDG_RUNTIME_DIR"], "orvanta"))
        letto = lista.getChildAtIndex(0).name
        if letto != atteso:
            fallisci("the first verse reads %r, not %r" % (letto, atteso))

        premi(pulsanti["Esci"])
        fine = time.monotonic() + ATTESA
        while processo.poll() is None and time.monotonic() < fine:
            time.sleep(0.1)
        if processo.poll() is None:
            fallisci("pressing Esci did not end the program")
        if processo.returncode != 0:
            fallisci("the program ended with %d" % processo.returncode)
    finally:
        if processo.poll() is None:
            processo.kill()
            processo.wait()
        shutil.rmtree(radice, ignore_errors=True)
    print("11 toolbar buttons found by name; the reader's first verse read: %s" % letto)


if __name__ == "__main__":
    main()
