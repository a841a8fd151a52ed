; A gear going in: the lever clacks through the gate and the gear thuds home.
<CsoundSynthesizer>
<CsInstruments>
#include "common.orc"

instr 1
    out 0.11 * tanh(50 * p5 * Knock(p4, p3 * 1.3))
endin
</CsInstruments>
<CsScore>
;   start length hertz level
i 1 0     0.05   2100  0.09
i 1 0     0.06   640   0.05
i 1 0.042 0.08   1350  0.075
i 1 0.042 0.16   210   0.075
</CsScore>
</CsoundSynthesizer>
