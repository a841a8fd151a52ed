from tuning_parts import INTERCOOLER, kind_icon

print(kind_icon(INTERCOOLER))
