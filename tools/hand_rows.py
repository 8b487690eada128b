"""Rows and names written by hand, each with its reason in data/README.md.

The example rows are the tables' own fixed rows: they stand verbatim. The other entries
give an irregular punctuation to a real airport, or a name where the sources' spelling
is not the one a traveller reads.
"""

NBSP = "\xa0"

# Code table rows that stand verbatim.
CODE_ROWS = [
    "AAE : Annaba, Algeria : Les Salines ",
    "ADQ : Kodiak, AK, USA ",
    "CGB : Cuiaba, Mato Grosso, Brazil : ",
    "BZV : Maya Maya, Congo : Maya Maya Airport",
    "IZO : Izumo, Japan",
    "TDD : Trinidad, Bolivia: ",
    "FLR : Florence, Italy: Firenze ",
    "ZDH : Basel , Switzerland :SBB Rr Station ",
    "AQJ" + NBSP + ": Aqaba, Jordan : Aqaba ",
    "LKL :" + NBSP + "Lakselv, Norway ",
    "YMX : Montreal, Quebec, Canada" + NBSP + ": Mirabel Airport ",
    "MKK: Hoolehua, HI, USA : Municipal ",
    "HRBB : Harbin, China ",
    "PGVPGV : Greenville, NC, USA ",
    "OWD : Norwood, MA, USA : Memorial Code: Owd ",
    "GMP : Gimpo International Airport, Seoul",
    "AJN : Anjouan, Comoros ",
    "AJA : Ajaccio, Corsica, France : Campo Dell Oro ",
    "ICT : Wichita, KS, USA : Mid-Continent Airport",
    "ZTH : Zakinthos, Greece : Zakinthos  ",
    "PRN : Pristina. Kosovo ",
]

# Name table rows that stand verbatim.
NAME_ROWS = [
    "Aalborg, Denmark (AAL) - Aalborg",
    "Aguadilla, PR, USA (BQN)",
    "Exeter, England, United Kingdom (EXT) - Exeter ",
    "Brussels, Belgium (BRU) ",
    "Saipan, Northern Mariana Islands (SPN)" + NBSP,
    "Wagga-Wagga, New South Wales, Australia (WGA) -Forest Hill",
    "Shanghai, China (PVG) Pudong Airport",
    "Shetland Islands /Shetland Isd, Scotland, UK (LSI) -",
    "Aldershot, Ontario, Canada ( Aldershot)",
    "Rostock - Laage -- (" + NBSP + ") Germany",
    "Koln, see Cologne",
    "Munchen see Munich",
    "Pasco, WA, USA - Tri-Cities Airport",
    "Antwerp, Belgium",
    "Basel Railways Station (ZDH), Switzerland",
    "Split, Croatia (Hrvatska) (SPU) - Split",
    "Singapore, (SIN) - Changi International Airport",
    "Zurich, Switzerland (ZRH) - Zurich",
    "Santa Maria, Portugal (SMA) Vila Do Porto Airport ",
]

# Cities written as a traveller names them where the sources name another place or
# spell it otherwise (reason in data/README.md).
CITIES = {
    "AES": "Aalesund",
    "FKB": "Karlsruhe Baden-Baden",
    "RUN": "St-Denis De La Reunion",
    "SGU": "St George",
    "TFS": "Tenerife Sur",
    "STX": "St Croix Island",
}

COUNTRY_NAMES = {
    "US": "USA",
    "CG": "Congo",
    "MO": "China",
}

# Airports the 2023 airport file lacks (closed to scheduled traffic or small), taken from
# OpenFlights.
OPENFLIGHTS_ONLY = {"HDS"}
