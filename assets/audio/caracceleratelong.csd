; Flat out at the red line, where the rising note ends.
; loop
<CsoundSynthesizer>
<CsInstruments>
#include "engine.orc"

instr 1
    out Hold(1, p3 / 2, 0.004)
endin
</CsInstruments>
<CsScore>
i 1 0 8
</CsScore>
</CsoundSynthesizer>
