; The blip that leads to another screen: three quick steps up and their echo.
<CsoundSynthesizer>
<CsInstruments>
#include "common.orc"

instr 1
    out p5 * Chip(cpsmidinn(p4), 0.3) * Strike(0.4)
endin
</CsInstruments>
<CsScore>
;   start length note level
i 1 0     0.045  74   0.16
i 1 0.045 0.045  81   0.16
i 1 0.09  0.16   86   0.16
i 1 0.2   0.14   86   0.04
</CsScore>
</CsoundSynthesizer>
