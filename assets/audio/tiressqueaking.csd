; Tyres spinning off the line, then finding grip.
<CsoundSynthesizer>
<CsInstruments>
#include "common.orc"

; One tyre's tread, sticking and slipping: a shrill tone that never holds still.
instr 1
    kGlide linseg 0.86, 0.09, 1.05, p3 * 0.55, 0.99, p3 * 0.45 - 0.09, 0.8
    kShake = 1 + randi:k(0.035, 17, 2 * p4 / 3000) + randi:k(0.022, 310, p4 / 3000)
    aPhase = 2 * $M_PI * phasor:a(p4 * kGlide * kShake)
    aTone = sin(aPhase) + 0.5 * sin(2 * aPhase) + 0.25 * sin(3 * aPhase) + 0.1 * sin(4 * aPhase)
    aChatter = 0.75 + randi:a(0.25, 45, p4 / 2000)
    out p5 * aTone * aChatter * linen:a(1, 0.008, p3, p3 * 0.45)
endin

; Rubber scrubbing on asphalt.
instr 2
    out 0.08 * (NoiseBand(1500, 1800) + NoiseBand(350, 400)) * linen:a(1, 0.004, p3, 1)
endin
</CsInstruments>
<CsScore>
;   start length hertz level
i 1 0     1.5    1040  0.1
i 1 0.02  1.3    1290  0.06
i 1 0.05  0.9    790   0.04
i 2 0     1.5
</CsScore>
</CsoundSynthesizer>
