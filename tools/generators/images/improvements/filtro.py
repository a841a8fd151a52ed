from tuning_parts import FILTER, kind_icon

print(kind_icon(FILTER))
