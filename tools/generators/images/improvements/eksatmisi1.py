from tuning_parts import EXHAUST, shop_picture

print(shop_picture(EXHAUST))
