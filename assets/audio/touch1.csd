; The click of an ordinary button.
<CsoundSynthesizer>
<CsInstruments>
#include "common.orc"

instr 1
    out p5 * Knock(p4, p3)
endin
</CsInstruments>
<CsScore>
;   start length hertz level
i 1 0     0.07   880   0.24
i 1 0.022 0.06   1320  0.12
</CsScore>
</CsoundSynthesizer>
