; The falling note: the mirror of the rising one, and of the same length.
<CsoundSynthesizer>
<CsInstruments>
#include "engine.orc"

instr 1
    out Sweep(1, 0)
endin
</CsInstruments>
<CsScore>
i 1 0 7
</CsScore>
</CsoundSynthesizer>
