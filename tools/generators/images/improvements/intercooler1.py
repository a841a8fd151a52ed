from tuning_parts import INTERCOOLER, shop_picture

print(shop_picture(INTERCOOLER))
