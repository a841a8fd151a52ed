; The beep of each starting light.
<CsoundSynthesizer>
<CsInstruments>
#include "common.orc"

instr 1
    aTone = poscil:a(0.75, 880) + 0.25 * Chip(880, 0.5)
    out 0.17 * aTone * linseg:a(0, 0.003, 1, 0.2, 0.85, 0.06, 0.12, p3 - 0.263, 0)
endin
</CsInstruments>
<CsScore>
i 1 0 0.32
</CsScore>
</CsoundSynthesizer>
