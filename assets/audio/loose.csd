; A refusal: two sour buzzes, the second lower and drooping.
<CsoundSynthesizer>
<CsInstruments>
#include "common.orc"

instr 1
    kHertz = p4 * linseg:k(1, p3 / 2, 1, p3 / 2, p5)
    aBuzz = Chip(kHertz, 0.35) + 0.7 * Chip(kHertz * 1.03, 0.5)
    out 0.085 * butterlp(aBuzz, 2600) * linen:a(1, 0.004, p3, p3 / 4)
endin
</CsInstruments>
<CsScore>
;   start length hertz droop
i 1 0     0.13   233   1
i 1 0.17  0.34   165   0.88
</CsScore>
</CsoundSynthesizer>
