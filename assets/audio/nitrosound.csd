; Nitro: the valve snaps open, gas hisses in and the exhaust roars.
<CsoundSynthesizer>
<CsInstruments>
#include "common.orc"

; The valve, and the thump of the charge catching.
instr 1
    out 0.04 * Knock(1900, 0.04) + 0.1 * poscil:a(Strike(0.45), expon:k(170, p3, 45))
endin

instr 2
    aHiss = NoiseBand(expseg:k(7000, 0.4, 4500, p3 - 0.4, 2800), 4500) * expseg:a(1, 0.35, 0.6, p3, 0.25)
    aRush = NoiseBand(expseg:k(450, 0.7, 2100, p3 - 0.7, 1100), 700) * linseg:a(0.3, 0.3, 1.7, p3, 1)
    aFlame = NoiseBand(190, 260) * (2 + randi:a(1, 32))
    aWhistle poscil 0.05, expseg:k(1500, 0.9, 3300, p3 - 0.9, 3600)
    out 0.21 * tanh(2.2 * (aHiss + aRush + aFlame + aWhistle)) * linseg:a(0, 0.004, 0.5, 0.15, 1, 0.9, 0.85, p3 - 1.054, 0)
endin
</CsInstruments>
<CsScore>
i 1 0 0.3
i 2 0 2
</CsScore>
</CsoundSynthesizer>
