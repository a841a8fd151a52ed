from tuning_parts import EXHAUST, kind_icon

print(kind_icon(EXHAUST))
