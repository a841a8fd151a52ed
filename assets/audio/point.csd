; A purchase: the till opens, coins drop in and its bell rings.
<CsoundSynthesizer>
<CsInstruments>
#include "common.orc"

instr 1
    out p5 * Knock(p4, p3)
endin

; A small bell, whose clang dies before its tone.
instr 2
    aClang poscil Strike(p3 / 2) * p4 * 0.9, p4 * 2.41
    out p5 * poscil:a(Strike(p3 * 1.4), p4 + aClang)
endin
</CsInstruments>
<CsScore>
;   start length hertz level
i 1 0     0.06   420   0.14
i 1 0.035 0.07   3100  0.06
i 1 0.06  0.07   3900  0.05
i 2 0.02  0.25   1175  0.14
i 2 0.09  0.3    1480  0.14
i 2 0.16  0.75   1760  0.16
i 2 0.16  0.75   2349  0.16
i 1 0.24  0.09   4300  0.03
i 1 0.33  0.09   3600  0.02
</CsScore>
</CsoundSynthesizer>
