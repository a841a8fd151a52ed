; The rising note, from idle to the red line. Each upshift takes it back one second.
<CsoundSynthesizer>
<CsInstruments>
#include "engine.orc"

instr 1
    out Sweep(0, 1)
endin
</CsInstruments>
<CsScore>
i 1 0 7
</CsScore>
</CsoundSynthesizer>
