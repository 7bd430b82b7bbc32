#!/usr/bin/python3
"""Start-up of the real program, measured from outside without polling: the program runs
with ORVANTA_TEMPI_AVVIO set and prints the CLOCK_MONOTONIC moments of its first paints on
standard error ("splash-dipinto", "fine-splash" when the splash's two seconds are over,
"principale-dipinta"); this script reads the same clock just before it starts the process.
Over N runs it reports the medians of process start -> splash painted and splash end ->
main window painted, and the largest peak memory (VmHWM) read once the main window is
painted, against the targets (150 ms, 50 ms, 60 MB), with the machine's load average.

Usage: xvfb-run -a bench/avvio/misura_avvio.py build/orvanta [N]
Each run has private folders of its own (runtime, configuration, data), so that the
single-instance lock of one run never meets another's.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

OBIETTIVI = {"start -> splash painted": 150.0, "splash end -> main window painted": 50.0}
MEMORIA_MASSIMA_MB = 60


def una_corsa(programma):
    with tempfile.TemporaryDirectory(prefix="orvanta-avvio-") as radice:
        ambiente = dict(os.environ, ORVANTA_TEMPI_AVVIO="1", XDG_RUNTIME_DIR=f"{radice}/runtime",
                        XDG_CONFIG_HOME=f"{radice}/config", XDG_DATA_HOME=f"{radice}/data")
        os.mkdir(f"{radice}/runtime", 0o700)
        inizio = time.monotonic_ns()
        processo = subprocess.Popen([programma], env=ambiente, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                    text=True)
        momenti = {}
        try:
            for riga in processo.stderr:
                parole = riga.split()
                if len(parole) == 2 and parole[1].isdigit():
                    momenti[parole[0]] = int(parole[1])
                if "principale-dipinta" in momenti:
                    break
            with open(f"/proc/{processo.pid}/status") as stato:
                picco = next(int(r.split()[1]) for r in stato if r.startswith("VmHWM"))
        finally:
            processo.kill()
            processo.wait()
        mancanti = {"splash-dipinto", "fine-splash", "principale-dipinta"} - momenti.keys()
        if mancanti:
            raise SystemExit(f"the program printed no {', '.join(sorted(mancanti))}")
        return ((momenti["splash-dipinto"] - inizio) / 1e6,
                (momenti["principale-dipinta"] - momenti["fine-splash"]) / 1e6, picco / 1024)


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    programma = os.path.abspath(sys.argv[1])
    volte = int(sys.argv[2]) if len(sys.argv) == 3 else 10
    carico = os.getloadavg()
    corse = [una_corsa(programma) for _ in range(volte)]
    carico_dopo = os.getloadavg()
    print(f"{volte} runs, {os.cpu_count()} CPUs, load average {carico[0]:.2f} before, {carico_dopo[0]:.2f} after")
    for k, (nome, massimo) in enumerate(OBIETTIVI.items()):
        valori = [c[k] for c in corse]
        m = statistics.median(valori)
        print(f"  {nome:36s} median {m:7.1f} ms (min {min(valori):.1f}, max {max(valori):.1f}), "
              f"target <= {massimo:.0f} ms: {'ok' if m <= massimo else 'MISSED'}")
    picco = max(c[2] for c in corse)
    print(f"  {'peak memory':36s} largest {picco:7.1f} MB, target <= {MEMORIA_MASSIMA_MB} MB: "
          f"{'ok' if picco <= MEMORIA_MASSIMA_MB else 'MISSED'}")


if __name__ == "__main__":
    main()
