from tuning_parts import FILTER, shop_picture

print(shop_picture(FILTER))
