; A crowd that shouts "wow", whistles and claps.
<CsoundSynthesizer>
<CsInstruments>
#include "common.orc"

gaCrowd init 0

instr Crowd
    iPerson = 0
    while iPerson < 44 do
        schedule "Shout", iPerson * iPerson / 6000, random:i(1.3, 2.3), random:i(150, 430)
        iPerson += 1
    od
    iClap = 0
    while iClap < 260 do
        iStart = 1.55 + trirand:i(1.35)
        schedule "Clap", iStart, 0.05, random:i(900, 2600)
        iClap += 1
    od
endin

; One voice, whose mouth opens from "oo" to "ah" and closes again. Higher voices have smaller throats.
instr Shout
    iThroat = 0.85 + p4 / 1300 + random:i(-0.06, 0.06)
    iPeak random 0.2, 0.45
    kPitch = p4 * linseg:k(0.75, iPeak, 1.2, p3 * 0.4, 1.12, p3 * 0.6 - iPeak, 0.78)
    aVoice = vco2(1, kPitch * (1 + randi:k(0.025, 11, random:i(0, 1)))) + noise:a(0.5, 0)
    kOpen linseg 0, iPeak * 0.7, 1, p3 * 0.45, 0.9, p3 * 0.35, 0.1
    aFirst butterbp aVoice, (350 + 430 * kOpen) * iThroat, 150
    aSecond butterbp aVoice, (720 + 550 * kOpen) * iThroat, 190
    aThird butterbp aVoice, 2600 * iThroat, 350
    aLevel linseg 0, 0.005, 0.4, iPeak, 1, p3 * 0.3, 0.8, p3 * 0.7 - iPeak - 0.005, 0
    gaCrowd += 0.085 * (aFirst + 0.9 * aSecond + 0.5 * kOpen * aThird) * aLevel
endin

instr Clap
    gaCrowd += random:i(0.2, 0.5) * NoiseBand(p4, 1200) * Strike(0.07)
endin

instr Whistle
    kPitch = p4 * linseg:k(0.65, p3 * 0.3, 1, p3 * 0.4, 1.03, p3 * 0.3, 0.75)
    gaCrowd += poscil:a(linen:a(0.05, 0.04, p3, 0.1), kPitch * (1 + randi:k(0.008, 40)))
endin

; The echo between the houses.
instr Street
    aLeft, aRight reverbsc gaCrowd, gaCrowd, 0.68, 6000
    out (gaCrowd + 0.3 * (aLeft + aRight)) * linseg:a(1, p3 - 0.5, 1, 0.5, 0)
    gaCrowd = 0
endin
</CsInstruments>
<CsScore>
i "Crowd" 0 0
i "Street" 0 3.2
;           start length hertz
i "Whistle" 0.35  0.55   2500
i "Whistle" 0.95  0.22   2900
i "Whistle" 1.2   0.7    2800
</CsScore>
</CsoundSynthesizer>
