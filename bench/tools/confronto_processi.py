#!/usr/bin/python3
"""Whole processes, as a user runs them: the companion's search against grep over the same
text file, its whole-work print against the same 103-page document written by small C
programs with libharu and with cairo (opera_libharu.c, opera_cairo.c beside this script),
the one-page canto print and the whole poem's syllables (metrica --sillabe) on their own, and
the peak memory of every companion command.

Each round runs every timed command once, in a new random order, so that a change of load
on a shared machine falls on all of them alike. misura_processo (built beside this script
in the build tree) times each process from its start (posix_spawn, which copies nothing
of the runner) to wait and reads its own CPU time and peak memory, so that the runner's
cost enters no figure. The report gives per command the median
wall time, the median CPU time (user + system) and the peak memory over all rounds, then the
ratios of the medians against the targets, and the load average before and after.

The text is installed as the user's poem text in a private folder, so that orvanta-cli reads
the very file grep and the peers read. grep runs with -a: the poem file ends with a NUL
line, which would otherwise make grep print "binary file matches" instead of the lines.
The peers take the pictures as PPM files converted beforehand (with Pillow): they decode
nothing, where the companion decodes its GIF pictures on every run. Every PDF goes to the
private folder; the companion flushes its file to the disk before it renames it into
place, the peers do not. --pdf DIR puts every PDF in DIR instead: in a RAM-backed folder
(/dev/shm) flushing costs nothing, which shows what the flushes cost on the disk.
An empty process (true) is timed in the same rounds, as the machine's floor for any
command. orvanta-cli is timed as the package installs it: a copy stripped of the debugging
information that the build tree's binary carries (grep, like every Debian binary, has none).

Usage: bench/tools/confronto_processi.py BUILD [TEXT] [--volte N] [--parola W] [--pdf DIR]
(BUILD is the build folder, with orvanta-cli and bench/tools/)
TEXT defaults to ../shared/data/reference/orvanta.plq beside the project.
"""
import argparse
import os
import pathlib
import random
import shutil
import statistics
import subprocess
import tempfile

from PIL import Image

# name of the command, name of the one it is measured against (or None: milliseconds),
# highest ratio (or milliseconds) allowed.
OBIETTIVI = [
    ("orvanta-cli cerca", "grep -a -n -i", 1.0),
    ("orvanta-cli concordanza", "grep -a -n -i", 1.5),
    ("orvanta-cli stampa opera", "opera_libharu", 0.5),
    ("orvanta-cli stampa opera", "opera_cairo", 0.1),
    ("orvanta-cli stampa canto", None, 5.0),
    ("orvanta-cli metrica --sillabe", None, 100.0),
]
MEMORIA_MASSIMA_MB = 20


def esegui(misura, argv, ambiente):
    """One run: wall nanoseconds, CPU seconds, peak memory in KiB, exit status."""
    uscita = subprocess.run([misura] + argv, env=ambiente, check=True, capture_output=True, text=True).stdout
    ns, utente, sistema, picco, esito = (int(x) for x in uscita.split())
    return ns, (utente + sistema) / 1e6, picco, esito


def main():
    radice = pathlib.Path(__file__).resolve().parents[2]
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("build")
    p.add_argument("testo", nargs="?", default=str(radice.parent / "shared/data/reference/orvanta.plq"))
    p.add_argument("--volte", type=int, default=30, help="rounds (default 30)")
    p.add_argument("--parola", default="amor")
    p.add_argument("--locale", default="C.UTF-8", help="LC_ALL for every command (default C.UTF-8)")
    p.add_argument("--pdf", help="folder for every PDF (default: the private folder of the run)")
    a = p.parse_args()

    build = pathlib.Path(a.build).resolve()
    strumenti = build / "bench/tools"
    misura = str(strumenti / "misura_processo")
    grep = shutil.which("grep")
    cartella = pathlib.Path(tempfile.mkdtemp(prefix="orvanta-confronto-"))
    try:
        (cartella / "data/orvanta").mkdir(parents=True)
        (cartella / "runtime").mkdir(mode=0o700)
        testo = cartella / "data/orvanta/orvanta.plq"
        cli = str(cartella / "orvanta-cli")
        subprocess.run(["strip", "-o", cli, str(build / "orvanta-cli")], check=True)
        shutil.copyfile(a.testo, testo)
        for nome in ("curva", "fregio", "vorlano"):
            Image.open(radice / f"resources/{nome}.gif").convert("RGB").save(cartella / f"{nome}.ppm")
        ambiente = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(cartella),
                    "LC_ALL": a.locale, "XDG_DATA_HOME": str(cartella / "data"),
                    "XDG_RUNTIME_DIR": str(cartella / "runtime")}
        pdf = a.pdf or str(cartella / "runtime")
        cronometrati = {
            "true (empty process)": [shutil.which("true")],
            "grep -a -n -i": [grep, "-a", "-n", "-i", a.parola, str(testo)],
            "orvanta-cli cerca": [cli, "cerca", a.parola],
            "orvanta-cli concordanza": [cli, "concordanza", a.parola],
            "orvanta-cli stampa opera": [cli, "stampa", "opera", "-o", pdf + "/opera.pdf"],
            "opera_libharu": [str(strumenti / "opera_libharu"), str(testo), str(cartella), pdf + "/libharu.pdf"],
            "opera_cairo": [str(strumenti / "opera_cairo"), str(testo), str(cartella), pdf + "/cairo.pdf"],
            "orvanta-cli stampa canto": [cli, "stampa", "canto", "Inferno", "1", "-o", pdf + "/canto.pdf"],
            "orvanta-cli metrica --sillabe": [cli, "metrica", "--sillabe"],
        }
        # Every other command of the companion, for its peak memory only.
        altri = {f"orvanta-cli {' '.join(c)}": [cli] + c for c in (
            ["stampa", "versi", "Paradiso", "33", "100", "145"], ["stampa", "biografia"], ["stampa", "numeri"],
            ["stampa", "inferno"], ["stampa", "purgatorio"], ["stampa", "paradiso"],
            ["cerca", "--senza-accenti", "--parola", a.parola], ["frequenze"], ["rime", "ore"],
            ["rime", "--verso", "Inf. I 1"], ["verso", "--terzina", "Par. XXXIII 145"],
            ["metrica", "Inf. I 1"], ["metrica", "--statistiche"], ["metrica", "--cerca", "dialefe"])}
        for nome, argv in {**cronometrati, **altri}.items():  # warm the caches; a failing command ends here
            esito = esegui(misura, argv, ambiente)[3]
            if esito != 0:
                raise SystemExit(f"{nome} exited with {esito}")
        carico = os.getloadavg()
        misure = {nome: [] for nome in cronometrati}
        for _ in range(a.volte):
            ordine = list(cronometrati)
            random.shuffle(ordine)
            for nome in ordine:
                misure[nome].append(esegui(misura, cronometrati[nome], ambiente))
        picchi = {nome: max(esegui(misura, argv, ambiente)[2] for _ in range(3)) / 1024 for nome, argv in altri.items()}
        carico_dopo = os.getloadavg()
    finally:
        shutil.rmtree(cartella)

    print(f"{a.volte} paired rounds, word {a.parola!r}, LC_ALL={a.locale}, {os.cpu_count()} CPUs, "
          f"load average {carico[0]:.2f} before, {carico_dopo[0]:.2f} after")
    mediane = {}
    for nome, runs in misure.items():
        parete = statistics.median(r[0] for r in runs) / 1e6
        cpu = statistics.median(r[1] for r in runs) * 1e3
        picchi[nome] = max(r[2] for r in runs) / 1024
        mediane[nome] = (parete, cpu)
        print(f"  {nome:28s} wall {parete:8.2f} ms   cpu {cpu:8.2f} ms   peak memory {picchi[nome]:5.1f} MB")
    for nome in altri:
        print(f"  {nome:56s} peak memory {picchi[nome]:5.1f} MB")
    print("targets (medians):")
    for nome, rispetto, massimo in OBIETTIVI:
        m = mediane[nome]
        if rispetto is None:
            esito = "ok" if m[0] <= massimo else "MISSED"
            print(f"  {nome:28s} wall {m[0]:.2f} ms (cpu {m[1]:.2f} ms), target <= {massimo} ms: {esito}")
            continue
        r = mediane[rispetto]
        esito = "ok" if m[0] / r[0] <= massimo else "MISSED"
        print(f"  {nome:28s} / {rispetto:14s} wall {m[0] / r[0]:.2f}x   cpu {m[1] / r[1]:.2f}x, "
              f"target <= {massimo}x: {esito}")
    oltre = [nome for nome, mb in picchi.items() if nome.startswith("orvanta-cli") and mb > MEMORIA_MASSIMA_MB]
    print(f"  peak memory of every orvanta-cli command <= {MEMORIA_MASSIMA_MB} MB: "
          + ("ok" if not oltre else "MISSED by " + ", ".join(oltre)))


if __name__ == "__main__":
    main()
