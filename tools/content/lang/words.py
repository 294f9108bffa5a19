"""Word parts of the composed item names: materials, metal forms, equipment nouns.

Each entry is keyed by the English word it translates, exactly as it appears in the
English item names, so an English name the tables do not cover stops the generator.

Per language a material carries what that language needs to build names:
  ko, ja   the word itself
  fr, es   "bare": the noun after de/en (fer, hierro), or "adj": an adjective that
           agrees with the item (doré, dorado)
  de       "prefix": the first part of a compound (Eisen-), "dat": the noun after
           "aus" (aus Eichenholz), "hyphen": always join with a hyphen; or "adj": an
           adjective stem (vergoldet-)
  ru       "adj": the masculine adjective (железный), "gen": the noun after "из"
"""

MATERIALS = {
    "copper": dict(ko="구리", ja="銅", fr=dict(bare="cuivre"), es=dict(bare="cobre"),
                   de=dict(prefix="Kupfer", dat="Kupfer"), ru=dict(adj="медный", gen="меди")),
    "iron": dict(ko="철", ja="鉄", fr=dict(bare="fer"), es=dict(bare="hierro"),
                 de=dict(prefix="Eisen", dat="Eisen"), ru=dict(adj="железный", gen="железа")),
    "silver": dict(ko="은", ja="銀", fr=dict(bare="argent"), es=dict(bare="plata"),
                   de=dict(prefix="Silber", dat="Silber"), ru=dict(adj="серебряный", gen="серебра")),
    "cobalt": dict(ko="코발트", ja="コバルト", fr=dict(bare="cobalt"), es=dict(bare="cobalto"),
                   de=dict(prefix="Kobalt", dat="Kobalt"), ru=dict(adj="кобальтовый", gen="кобальта")),
    "gold": dict(ko="금", ja="金", fr=dict(bare="or"), es=dict(bare="oro"),
                 de=dict(prefix="Gold", dat="Gold"), ru=dict(adj="золотой", gen="золота")),
    # Gold pieces are named "gilded": the gold is the rod or barrel of the piece.
    "gilded": dict(ko="황금", ja="黄金", fr=dict(adj="doré"), es=dict(adj="dorado"),
                   de=dict(adj="vergoldet"), ru=dict(adj="позолоченный")),
    "mithril": dict(ko="미스릴", ja="ミスリル", fr=dict(bare="mithril"), es=dict(bare="mithril"),
                    de=dict(prefix="Mithril", dat="Mithril"), ru=dict(adj="мифриловый", gen="мифрила")),
    # Ore from fallen stars: meteoric iron in Korean, Japanese and Russian.
    "starmetal": dict(ko="운철", ja="隕鉄", fr=dict(bare="métal stellaire"), es=dict(bare="metal estelar"),
                      de=dict(prefix="Sternenmetall", dat="Sternenmetall", hyphen=True),
                      ru=dict(adj="метеоритный", gen="метеоритного железа")),
    "adamantite": dict(ko="아다만타이트", ja="アダマンタイト", fr=dict(bare="adamantite"), es=dict(bare="adamantita"),
                       de=dict(prefix="Adamantit", dat="Adamantit"), ru=dict(adj="адамантитовый", gen="адамантита")),
    "orichalcum": dict(ko="오리하르콘", ja="オリハルコン", fr=dict(bare="orichalque"), es=dict(bare="oricalco"),
                       de=dict(prefix="Orichalkum", dat="Orichalkum"), ru=dict(adj="орихалковый", gen="орихалка")),
    "oak": dict(ko="참나무", ja="オーク材", fr=dict(bare="chêne"), es=dict(bare="roble"),
                de=dict(prefix="Eichen", dat="Eichenholz"), ru=dict(adj="дубовый", gen="дуба")),
    "maple": dict(ko="단풍나무", ja="メープル材", fr=dict(bare="érable"), es=dict(bare="arce"),
                  de=dict(prefix="Ahorn", dat="Ahornholz"), ru=dict(adj="кленовый", gen="клёна")),
    "ebony": dict(ko="흑단", ja="黒檀", fr=dict(bare="ébène"), es=dict(bare="ébano"),
                  de=dict(prefix="Ebenholz", dat="Ebenholz"), ru=dict(adj="эбеновый", gen="эбенового дерева")),
    "rawhide": dict(ko="생가죽", ja="生皮", fr=dict(bare="cuir brut"), es=dict(bare="cuero crudo"),
                    de=dict(prefix="Rohleder", dat="Rohleder"), ru=dict(adj="сыромятный", gen="сыромятной кожи")),
    "leather": dict(ko="가죽", ja="革", fr=dict(bare="cuir"), es=dict(bare="cuero"),
                    de=dict(prefix="Leder", dat="Leder"), ru=dict(adj="кожаный", gen="кожи")),
}

# ---------------------------------------------------------------- metal forms
# What the furnace and the anvil make of a metal: "<metal> <form>". Each form has its
# name pattern per language (M = the metal word) and, for the anvil's parts, the English
# description pattern with its translations ({m} in English is the metal word). Ores and
# ingots have a description per metal instead (METAL_TEXTS).
#   fr/es name: the noun, joined to the metal with de;  de: (noun, gender, hyphen);
#   ru: (noun, gender) after the agreed adjective.
FORMS = {
    # Korean writes a one-syllable metal and 광석 as one word: 철광석, 금광석, 은광석.
    "ore": dict(ko="{M}{sp}광석", ja="{M}鉱石", fr="minerai", es="mineral", de=("Erz", "n", False),
                ru=("руда", "f")),
    "ingot": dict(ko="{M} 주괴", ja="{M}インゴット", fr="lingot", es="lingote", de=("Barren", "m", False),
                  ru=("слиток", "m")),
    "blade": dict(
        ko="{M} 칼날", ja="{M}の刀身", fr="lame", es="hoja", de=("Klinge", "f", False), ru=("клинок", "m"),
        en="A forged {m} blade, ground and ready to be fitted to a hilt or a haft.",
        text=dict(
            ko="벼려서 날을 세워 둔 {M} 칼날. 손잡이나 자루에 끼우기만 하면 된다.",
            ja="鍛えて研ぎ上げた{M}の刀身。柄や長柄に取り付ければすぐに使える。",
            fr="Une {name} forgée et affûtée, prête à être montée sur une poignée ou une hampe.",
            de="Eine geschmiedete, geschliffene {Name}, bereit für ein Heft oder einen Schaft.",
            es="Una {name} forjada y afilada, lista para montarla en una empuñadura o un asta.",
            ru="Выкованный и заточенный {name}, готовый к насадке на рукоять или древко.",
        )),
    "hilt": dict(
        ko="{M} 손잡이", ja="{M}の柄", fr="poignée", es="empuñadura", de=("Heft", "n", False), ru=("рукоять", "f"),
        en="A {m} hilt with crossguard and pommel.",
        text=dict(
            ko="가드와 폼멜까지 갖춘 {M} 손잡이.",
            ja="鍔と柄頭までそろった{M}の柄。",
            fr="Une {name} avec sa garde et son pommeau.",
            de="Ein {Name} mit Parierstange und Knauf.",
            es="Una {name} con guarda y pomo.",
            ru="{Name} с гардой и навершием.",
        )),
    "plate": dict(
        ko="{M} 판금", ja="{M}の板金", fr="plaque", es="placa", de=("Blech", "n", False), ru=("пластина", "f"),
        en="A hammered sheet of {m} plate for armour, shields and fittings.",
        text=dict(
            ko="두드려 편 {M} 판금. 갑옷과 방패, 각종 부속에 쓰인다.",
            ja="叩いて延ばした{M}の板金。鎧や盾、金具に使う。",
            fr="Une feuille {de} martelée, pour les armures, les boucliers et les garnitures.",
            de="Ein gehämmertes {Name} für Rüstungen, Schilde und Beschläge.",
            es="Una lámina {de} martillada para armaduras, escudos y herrajes.",
            ru="Откованная {name} для доспехов, щитов и оковки.",
        )),
    "rod": dict(
        ko="{M} 막대", ja="{M}のロッド", fr="tige", es="varilla", de=("Stab", "m", False), ru=("прут", "m"),
        en="A straight {m} rod for hafts, barrels and staff cores.",
        text=dict(
            ko="곧게 뽑은 {M} 막대. 자루와 총열, 지팡이 심에 쓰인다.",
            ja="まっすぐな{M}のロッド。柄や銃身、杖の芯に使う。",
            fr="Une {name} bien droite, pour les hampes, les canons et l'âme des bâtons.",
            de="Ein gerader {Name} für Schäfte, Läufe und Stabkerne.",
            es="Una {name} bien recta para astas, cañones y almas de bastón.",
            ru="Ровный {name} для древков, стволов и сердцевин посохов.",
        )),
    "head": dict(
        ko="{M} 헤드", ja="{M}のヘッド", fr="tête", es="cabeza", de=("Schlagkopf", "m", True), ru=("боёк", "m"),
        en="A heavy {m} head for axes, hammers and maces.",
        text=dict(
            ko="도끼와 망치, 메이스에 쓰는 묵직한 {M} 헤드.",
            ja="斧やハンマー、メイスに使う重い{M}のヘッド。",
            fr="Une lourde {name} pour les haches, les marteaux et les masses d'armes.",
            de="Ein schwerer {Name} für Äxte, Hämmer und Streitkolben.",
            es="Una pesada {name} para hachas, martillos y mazas.",
            ru="Тяжёлый {name} для топоров, молотов и булав.",
        )),
    "rings": dict(
        ko="{M} 고리", ja="{M}のリング", fr="anneaux", es="anillas", de=("Ringe", "pl", False), ru=("кольца", "pl"),
        en="A bundle of riveted {m} rings for mail, buckles and bindings.",
        text=dict(
            ko="사슬 갑옷과 버클, 결속구에 쓰는 리벳 박은 {M} 고리 한 묶음.",
            ja="鎖帷子や留め具、綴じ金に使う、鋲留めした{M}のリングの束。",
            fr="Un paquet d'anneaux {de} rivetés, pour les mailles, les boucles et les attaches.",
            de="Ein Bündel genieteter {Name} für Kettenhemden, Schnallen und Bindungen.",
            es="Un manojo de anillas {de} remachadas para mallas, hebillas y ataduras.",
            ru="Связка клёпаных {gen_pl} колец для кольчуг, пряжек и креплений.",
        )),
}

# ---------------------------------------------------------------- equipment nouns
# English noun -> kind (which line describes it), "en": the English first line when the
# noun has one of its own instead of its kind's, and the noun per language:
#   ko, ja   the noun, or a dict with "noun" and a first line "line" of its own
#   fr, es   (noun, gender[, article]) with gender m, f, mp, fp, or a dict with "noun"
#            and "g" and a first line "line" of its own, or with "name", a pattern whose
#            {de} is the material joined with de
#   de       (noun, gender, hyphen) with gender m, f, n, pl, or a dict with "name"
#            and "line" patterns ({Pre}/{pre}: the material prefix)
#   ru       (noun, gender) with gender m, f, n, pl, or a dict with "name", a pattern
#            whose {ins_f} is the material adjective in the feminine instrumental
P = "pl"


def banded(en, ko, ja, fr, es, de, ru):
    """A bow bound with metal bands: the metal bands it rather than making it.
    ko and ja are (noun, first line) pairs."""
    return dict(
        en="A %s bound with {mat} bands." % en,
        ko=dict(noun=ko[0], line=ko[1]), ja=dict(noun=ja[0], line=ja[1]),
        fr=dict(name=fr, g="m"), es=dict(name=es, g="m"),
        de=dict(name="{Pre}beschlagener " + de, line="Ein {pre}beschlagener " + de + ".", g="m"),
        ru=dict(name=ru, g="m"),
    )


NOUNS = {
    # swords
    "shortsword": dict(kind="sword", ko="숏소드", ja="ショートソード", fr=("épée courte", "f"),
                       de=("Kurzschwert", "n", True), es=("espada corta", "f"), ru=("короткий меч", "m")),
    "arming sword": dict(kind="sword", ko="아밍 소드", ja="アーミングソード", fr=("épée d'armes", "f"),
                         de=("Einhandschwert", "n", True), es=("espada de armas", "f"), ru=("одноручный меч", "m")),
    "broadsword": dict(kind="sword", ko="브로드소드", ja="ブロードソード", fr=("épée large", "f"),
                       de=("Breitschwert", "n", True), es=("espada ancha", "f"), ru=("палаш", "m")),
    "knight's sword": dict(kind="sword", ko="기사검", ja="ナイトソード", fr=("épée de chevalier", "f"),
                           de=("Ritterschwert", "n", True), es=("espada caballeresca", "f"), ru=("рыцарский меч", "m")),
    "longsword": dict(kind="sword", ko="롱소드", ja="ロングソード", fr=("épée longue", "f"),
                      de=("Langschwert", "n", True), es=("espada larga", "f"), ru=("длинный меч", "m")),
    "sabre": dict(kind="sword", ko="사브르", ja="サーベル", fr=("sabre", "m"),
                  de=("Säbel", "m", False), es=("sable", "m"), ru=("сабля", "f")),
    "runeblade": dict(kind="sword", ko="룬블레이드", ja="ルーンブレード", fr=("lame runique", "f"),
                      de=("Runenklinge", "f", True), es=("hoja rúnica", "f"), ru=("рунический клинок", "m")),
    "falchion": dict(kind="sword", ko="팔시온", ja="ファルシオン", fr=("fauchon", "m"),
                     de=("Falchion", "m", True), es=("bracamarte", "m"), ru=("фальшион", "m")),
    "greatsword": dict(kind="sword", ko="대검", ja="グレートソード", fr=("épée à deux mains", "f"),
                       de=("Zweihänder", "m", True), es=("mandoble", "m"), ru=("двуручный меч", "m")),
    # axes
    "hatchet": dict(kind="axe", ko="손도끼", ja="ハチェット", fr=("hachette", "f"),
                    de=("Beil", "n", False), es=("hacha de mano", "f", "un"), ru=("топорик", "m")),
    "axe": dict(kind="axe", ko="도끼", ja="斧", fr=("hache", "f"),
                de=("Axt", "f", False), es=("hacha", "f", "un"), ru=("топор", "m")),
    "bearded axe": dict(kind="axe", ko="수염도끼", ja="ベアデッドアックス", fr=("hache barbue", "f"),
                        de=("Bartaxt", "f", True), es=("hacha barbada", "f", "un"), ru=("бородовидный топор", "m")),
    "battleaxe": dict(kind="axe", ko="전투 도끼", ja="バトルアックス", fr=("hache de bataille", "f"),
                      de=("Streitaxt", "f", True), es=("hacha de batalla", "f", "un"), ru=("боевой топор", "m")),
    "war axe": dict(kind="axe", ko="전쟁 도끼", ja="ウォーアックス", fr=("hache de guerre", "f"),
                    de=("Kriegsaxt", "f", True), es=("hacha de guerra", "f", "un"), ru=("секира", "f")),
    "reaver": dict(kind="axe", ko="약탈 도끼", ja="リーヴァー", fr=("hache ravageuse", "f"),
                   de=("Schlächter", "m", True), es=("hacha devastadora", "f", "un"), ru=("разоритель", "m")),
    "cleaver": dict(kind="axe", ko="클리버", ja="クリーバー", fr=("couperet", "m"),
                    de=("Hackbeil", "n", True), es=("cuchilla", "f"), ru=("тесак", "m")),
    # clubs
    "cudgel": dict(kind="club", ko="몽둥이", ja="こん棒", fr=("gourdin", "m"),
                   de=("Knüppel", "m", False), es=("porra", "f"), ru=("дубинка", "f")),
    "studded club": dict(kind="club", ko="징 박힌 곤봉", ja="スパイククラブ", fr=("massue cloutée", "f"),
                         de=("Nagelkeule", "f", True), es=("garrote tachonado", "m"), ru=("шипастая дубина", "f")),
    "club": dict(kind="club", ko="곤봉", ja="クラブ", fr=("massue", "f"),
                 de=("Keule", "f", False), es=("garrote", "m"), ru=("дубина", "f")),
    "mace": dict(kind="club", ko="메이스", ja="メイス", fr=("masse d'armes", "f"),
                 de=("Streitkolben", "m", True), es=("maza", "f"), ru=("булава", "f")),
    "flanged mace": dict(kind="club", ko="플랜지 메이스", ja="フランジメイス", fr=("masse à ailettes", "f"),
                         de=("Flügelstreitkolben", "m", True), es=("maza de aletas", "f"), ru=("шестопёр", "m")),
    "morningstar": dict(kind="club", ko="모닝스타", ja="モーニングスター", fr=("morgenstern", "m"),
                        de=("Morgenstern", "m", True), es=("lucero del alba", "m"), ru=("моргенштерн", "m")),
    "flail": dict(kind="club", ko="플레일", ja="フレイル", fr=("fléau d'armes", "m"),
                  de=("Kriegsflegel", "m", True), es=("mangual", "m"), ru=("боевой цеп", "m")),
    # hammers
    "mallet": dict(kind="hammer", ko="손망치", ja="マレット", fr=("maillet", "m"),
                   de=("Schlägel", "m", False), es=("mazo", "m"), ru=("киянка", "f")),
    "warhammer": dict(kind="hammer", ko="워해머", ja="ウォーハンマー", fr=("marteau de guerre", "m"),
                      de=("Kriegshammer", "m", True), es=("martillo de guerra", "m"), ru=("боевой молот", "m")),
    "hammer": dict(kind="hammer", ko="망치", ja="ハンマー", fr=("marteau", "m"),
                   de=("Hammer", "m", False), es=("martillo", "m"), ru=("молот", "m")),
    "maul": dict(kind="hammer", ko="대형 망치", ja="モール", fr=("marteau-pilon", "m"),
                 de=("Vorschlaghammer", "m", True), es=("almádena", "f"), ru=("кувалда", "f")),
    "crusher": dict(kind="hammer", ko="크러셔", ja="クラッシャー", fr=("broyeur", "m"),
                    de=("Zermalmer", "m", True), es=("quebrantador", "m"), ru=("сокрушитель", "m")),
    "earthshaker": dict(kind="hammer", ko="어스셰이커", ja="アースシェイカー", fr=("marteau sismique", "m"),
                        de=("Erdbeber", "m", True), es=("sacudetierras", "m"), ru=("сотрясатель земли", "m")),
    # daggers
    "knife": dict(kind="dagger", ko="나이프", ja="ナイフ", fr=("couteau", "m"),
                  de=("Messer", "n", False), es=("cuchillo", "m"), ru=("нож", "m")),
    "dagger": dict(kind="dagger", ko="단검", ja="ダガー", fr=("dague", "f"),
                   de=("Dolch", "m", False), es=("daga", "f"), ru=("кинжал", "m")),
    "stiletto": dict(kind="dagger", ko="스틸레토", ja="スティレット", fr=("stylet", "m"),
                     de=("Stilett", "n", False), es=("estilete", "m"), ru=("стилет", "m")),
    "kris": dict(kind="dagger", ko="크리스", ja="クリス", fr=("kriss", "m"),
                 de=("Kris", "m", True), es=("kris", "m"), ru=("крис", "m")),
    "dirk": dict(kind="dagger", ko="더크", ja="鎧通し", fr=("poignard", "m"),
                 de=("Stoßdolch", "m", True), es=("puñal", "m"), ru=("кортик", "m")),
    "fang": dict(kind="dagger", ko="송곳니", ja="ファング", fr=("croc", "m"),
                 de=("Reißzahn", "m", True), es=("colmillo", "m"), ru=("клык", "m")),
    # bows
    "shortbow": dict(kind="bow", ko="단궁", ja="ショートボウ", fr=("arc court", "m"),
                     de=("Kurzbogen", "m", True), es=("arco corto", "m"), ru=("короткий лук", "m")),
    "banded bow": dict(kind="bow", **banded("bow", ("강화궁", "{M} 띠를 둘러 보강한 활."),
                                           ("バンデッドボウ", "{M}の帯金で補強した弓。"), "arc cerclé {de}", "arco zunchado {de}",
                                           "Bogen", "лук с {ins_f} оковкой")),
    "longbow": dict(kind="bow", ko="장궁", ja="ロングボウ", fr=("arc long", "m"),
                    de=("Langbogen", "m", True), es=("arco largo", "m"), ru=("длинный лук", "m")),
    "ranger's bow": dict(kind="bow", ko="레인저 활", ja="レンジャーボウ", fr=("arc de rôdeur", "m"),
                         de=("Waldläuferbogen", "m", True), es=("arco de explorador", "m"), ru=("лук следопыта", "m")),
    "hunting bow": dict(kind="bow", ko="사냥 활", ja="ハンティングボウ", fr=("arc de chasse", "m"),
                        de=("Jagdbogen", "m", True), es=("arco de caza", "m"), ru=("охотничий лук", "m")),
    "banded longbow": dict(kind="bow", **banded("longbow", ("강화 장궁", "{M} 띠를 둘러 보강한 장궁."),
                                               ("バンデッドロングボウ", "{M}の帯金で補強した長弓。"),
                                               "arc long cerclé {de}",
                                               "arco largo zunchado {de}", "Langbogen",
                                               "длинный лук с {ins_f} оковкой")),
    "recurve": dict(kind="bow", ko="리커브 활", ja="リカーブボウ", fr=("arc recourbé", "m"),
                    de=("Reflexbogen", "m", True), es=("arco recurvo", "m"), ru=("рекурсивный лук", "m")),
    "warbow": dict(kind="bow", ko="전투궁", ja="ウォーボウ", fr=("arc de guerre", "m"),
                   de=("Kriegsbogen", "m", True), es=("arco de guerra", "m"), ru=("боевой лук", "m")),
    "shadowstring bow": dict(kind="bow", ko="그림자시위 활", ja="影弦弓", fr=("arc à corde d'ombre", "m"),
                             de=("Schattensehnenbogen", "m", True), es=("arco de cuerda sombría", "m"),
                             ru=("теневой лук", "m")),
    "siege bow": dict(kind="bow", ko="공성궁", ja="攻城弓", fr=("arc de siège", "m"),
                      de=("Belagerungsbogen", "m", True), es=("arco de asedio", "m"), ru=("осадный лук", "m")),
    # guns
    "hand cannon": dict(kind="gun", ko="핸드 캐넌", ja="ハンドキャノン", fr=("bombarde à main", "f"),
                        de=("Handkanone", "f", True), es=("culebrina de mano", "f"), ru=("ручная пищаль", "f")),
    "blunderbuss": dict(kind="gun", ko="블런더버스", ja="ブランダーバス", fr=("tromblon", "m"),
                        de=("Donnerbüchse", "f", True), es=("trabuco", "m"), ru=("мушкетон", "m")),
    "matchlock": dict(kind="gun", ko="화승총", ja="火縄銃", fr=("fusil à mèche", "m"),
                      de=("Luntenflinte", "f", True), es=("fusil de mecha", "m"), ru=("фитильное ружьё", "n")),
    "musket": dict(kind="gun", ko="머스킷", ja="マスケット銃", fr=("mousquet", "m"),
                   de=("Muskete", "f", True), es=("mosquete", "m"), ru=("мушкет", "m")),
    "dragoon pistol": dict(kind="gun", ko="기병 권총", ja="ドラグーンピストル", fr=("pistolet d'arçon", "m"),
                           de=("Dragonerpistole", "f", True), es=("pistola de arzón", "f"),
                           ru=("драгунский пистолет", "m")),
    "pistol": dict(kind="gun", ko="권총", ja="ピストル", fr=("pistolet", "m"),
                   de=("Pistole", "f", False), es=("pistola", "f"), ru=("пистолет", "m")),
    "arquebus": dict(kind="gun", ko="아쿼버스", ja="アルケブス", fr=("arquebuse", "f"),
                     de=("Arkebuse", "f", True), es=("arcabuz", "m"), ru=("аркебуза", "f")),
    "carbine": dict(kind="gun", ko="카빈", ja="カービン", fr=("carabine", "f"),
                    de=("Karabiner", "m", True), es=("carabina", "f"), ru=("карабин", "m")),
    "thunderlock": dict(kind="gun", ko="천둥총", ja="サンダーロック", fr=("fusil-tonnerre", "m"),
                        de=("Donnerflinte", "f", True), es=("fusil de trueno", "m"), ru=("громобой", "m")),
    "long rifle": dict(kind="gun", ko="장총", ja="ロングライフル", fr=("fusil long", "m"),
                       de=("Langbüchse", "f", True), es=("rifle largo", "m"), ru=("длинная винтовка", "f")),
    # polearms
    "spear": dict(kind="polearm", ko="창", ja="スピア", fr=("lance", "f"),
                  de=("Speer", "m", False), es=("lanza", "f"), ru=("копьё", "n")),
    "pike": dict(kind="polearm", ko="장창", ja="パイク", fr=("pique", "f"),
                 de=("Pike", "f", True), es=("pica", "f"), ru=("пика", "f")),
    "partisan": dict(kind="polearm", ko="파르티잔", ja="パルチザン", fr=("pertuisane", "f"),
                     de=("Partisane", "f", True), es=("partesana", "f"), ru=("протазан", "m")),
    "glaive": dict(kind="polearm", ko="글레이브", ja="グレイブ", fr=("coutille", "f"),
                   de=("Glefe", "f", True), es=("guja", "f"), ru=("глефа", "f")),
    "halberd": dict(kind="polearm", ko="할버드", ja="ハルバード", fr=("hallebarde", "f"),
                    de=("Hellebarde", "f", True), es=("alabarda", "f"), ru=("алебарда", "f")),
    "lance": dict(kind="polearm", ko="랜스", ja="ランス", fr=("lance de cavalier", "f"),
                  de=("Turnierlanze", "f", True), es=("lanza de caballería", "f"), ru=("рыцарское копьё", "n")),
    "voulge": dict(kind="polearm", ko="부주", ja="ヴォウジェ", fr=("vouge", "m"),
                   de=("Vouge", "f", True), es=("bisarma", "f"), ru=("вуж", "m")),
    # staves
    "staff": dict(kind="staff", ko="지팡이", ja="杖", fr=("bâton", "m"),
                  de=("Stab", "m", False), es=("bastón", "m"), ru=("посох", "m")),
    "crook": dict(kind="staff", ko="갈고리 지팡이", ja="曲がり杖", fr=("crosse", "f"),
                  de=("Krummstab", "m", True), es=("báculo", "m"), ru=("пастуший посох", "m")),
    "quarterstaff": dict(kind="staff", ko="장봉", ja="クォータースタッフ", fr=("bâton de combat", "m"),
                         de=("Kampfstab", "m", True), es=("bastón de combate", "m"), ru=("боевой шест", "m")),
    "wand": dict(kind="staff", ko="완드", ja="ワンド", fr=("baguette", "f"),
                 de=("Zauberstab", "m", True), es=("varita", "f"), ru=("жезл", "m")),
    "focus": dict(kind="staff", ko="포커스", ja="フォーカス", fr=("focaliseur", "m"),
                  de=("Fokus", "m", True), es=("foco arcano", "m"), ru=("проводник", "m")),
    "sceptre": dict(kind="staff", ko="셉터", ja="セプター", fr=("sceptre", "m"),
                    de=("Zepter", "n", True), es=("cetro", "m"), ru=("скипетр", "m")),
    "orb staff": dict(kind="staff", ko="오브 지팡이", ja="オーブスタッフ", fr=("bâton à orbe", "m"),
                      de=("Kugelstab", "m", True), es=("bastón de orbe", "m"), ru=("посох со сферой", "m")),
    "spire": dict(kind="staff", ko="첨탑 지팡이", ja="スパイア", fr=("aiguille", "f"),
                  de=("Turmstab", "m", True), es=("aguja", "f"), ru=("шпиль", "m")),
    "spellstaff": dict(kind="staff", ko="마법 지팡이", ja="スペルスタッフ", fr=("bâton à sortilèges", "m"),
                       de=("Spruchstab", "m", True), es=("bastón de conjuros", "m"), ru=("чародейский посох", "m")),
    # body armour
    "jerkin": dict(kind="chest", ko="조끼", ja="ジャーキン", fr=("pourpoint", "m"),
                   de=("Wams", "n", False), es=("jubón", "m"), ru=("куртка", "f")),
    "breastplate": dict(kind="chest", ko="흉갑", ja="ブレストプレート", fr=("plastron", "m"),
                        de=("Brustpanzer", "m", True), es=("peto", "m"), ru=("нагрудник", "m")),
    "brigandine": dict(kind="chest", ko="브리건딘", ja="ブリガンダイン", fr=("brigandine", "f"),
                       de=("Brigantine", "f", True), es=("brigantina", "f"), ru=("бригантина", "f")),
    "mail shirt": dict(kind="chest", ko="사슬 셔츠", ja="チェインシャツ", fr=("chemise de mailles", "f"),
                       de=("Kettenhemd", "n", True), es=("cota de malla", "f"), ru=("кольчужная рубаха", "f")),
    "hauberk": dict(kind="chest", ko="사슬 갑옷", ja="ホーバーク", fr=("haubert", "m"),
                    de=("Halsberge", "f", True), es=("loriga", "f"), ru=("кольчуга", "f")),
    "cuirass": dict(kind="chest", ko="퀴라스", ja="キュイラス", fr=("cuirasse", "f"),
                    de=("Küras", "m", True), es=("coraza", "f"), ru=("кираса", "f")),
    "plate harness": dict(kind="chest", ko="판금 갑옷", ja="板金鎧", fr=("harnois", "m"),
                          de=("Plattenharnisch", "m", True), es=("arnés de placas", "m"), ru=("латный доспех", "m")),
    # A whole suit rather than a piece for the torso.
    "full plate": dict(kind="chest", en="A suit of {mat} full plate that covers its wearer from head to toe.",
                       ko=dict(noun="풀 플레이트", line="{M_ro} 만든 {N}. 머리부터 발끝까지 온몸을 감싼다."),
                       ja=dict(noun="フルプレート", line="{M}で作った{N}。頭からつま先まで全身を覆う。"),
                       fr=dict(noun="armure complète", g="f", line="{Un} {name}, qui protège de la tête aux pieds."),
                       de=("Vollplattenrüstung", "f", True),
                       es=dict(noun="armadura completa", g="f", line="{Un} {name} que protege de la cabeza a los pies."),
                       ru=("полный латный доспех", "m")),
    # belts
    "belt": dict(kind="belt", ko="벨트", ja="ベルト", fr=("ceinture", "f"),
                 de=("Gürtel", "m", False), es=("cinturón", "m"), ru=("пояс", "m")),
    "buckled belt": dict(kind="belt", ko="버클 벨트", ja="バックルベルト", fr=("ceinture à boucle", "f"),
                         de=("Schnallengürtel", "m", True), es=("cinturón con hebilla", "m"), ru=("пояс с пряжкой", "m")),
    "girdle": dict(kind="belt", ko="요대", ja="腰帯", fr=("ceinturon", "m"),
                   de=("Leibgurt", "m", True), es=("faja", "f"), ru=("перевязь", "f")),
    "war belt": dict(kind="belt", ko="전투 벨트", ja="ウォーベルト", fr=("ceinture de guerre", "f"),
                     de=("Kriegsgürtel", "m", True), es=("cinturón de guerra", "m"), ru=("боевой пояс", "m")),
    "war girdle": dict(kind="belt", ko="전투 요대", ja="戦闘腰帯", fr=("ceinturon de guerre", "m"),
                       de=("Kriegsleibgurt", "m", True), es=("faja de guerra", "f"), ru=("боевая перевязь", "f")),
    # boots
    "boots": dict(kind="boots", ko="부츠", ja="ブーツ", fr=("bottes", "fp"),
                  de=("Stiefel", P, False), es=("botas", "fp"), ru=("сапоги", P)),
    "greaves": dict(kind="boots", ko="정강이받이", ja="グリーヴ", fr=("jambières", "fp"),
                    de=("Beinschienen", P, True), es=("grebas", "fp"), ru=("поножи", P)),
    "sabatons": dict(kind="boots", ko="사바톤", ja="サバトン", fr=("solerets", "mp"),
                     de=("Panzerschuhe", P, True), es=("escarpes", "mp"), ru=("сабатоны", P)),
    # bracers
    "bracers": dict(kind="bracers", ko="브레이서", ja="ブレイサー", fr=("brassards", "mp"),
                    de=("Armschienen", P, True), es=("brazales", "mp"), ru=("наручи", P)),
    "vambraces": dict(kind="bracers", ko="완갑", ja="ヴァンブレイス", fr=("garde-bras", "mp"),
                      de=("Armröhren", P, True), es=("avambrazos", "mp"), ru=("латные наручи", P)),
    "armguards": dict(kind="bracers", ko="팔보호대", ja="アームガード", fr=("protège-bras", "mp"),
                      de=("Armschützer", P, True), es=("guardabrazos", "mp"), ru=("налокотники", P)),
    # gloves
    "gloves": dict(kind="gloves", ko="장갑", ja="グローブ", fr=("gants", "mp"),
                   de=("Handschuhe", P, False), es=("guantes", "mp"), ru=("перчатки", P)),
    "gauntlets": dict(kind="gloves", ko="건틀릿", ja="ガントレット", fr=("gantelets", "mp"),
                      de=("Panzerhandschuhe", P, True), es=("guanteletes", "mp"), ru=("латные рукавицы", P)),
    "mitts": dict(kind="gloves", ko="벙어리장갑", ja="ミトン", fr=("moufles", "fp"),
                  de=("Fäustlinge", P, True), es=("mitones", "mp"), ru=("рукавицы", P)),
    "grips": dict(kind="gloves", ko="그립 장갑", ja="グリップグローブ", fr=("mitaines", "fp"),
                  de=("Griffhandschuhe", P, True), es=("guantes de agarre", "mp"), ru=("краги", P)),
    # shields
    "buckler": dict(kind="shield", ko="버클러", ja="バックラー", fr=("targe", "f"),
                    de=("Faustschild", "m", True), es=("broquel", "m"), ru=("баклер", "m")),
    "round shield": dict(kind="shield", ko="원형 방패", ja="ラウンドシールド", fr=("bouclier rond", "m"),
                         de=("Rundschild", "m", True), es=("escudo redondo", "m"), ru=("круглый щит", "m")),
    "kite shield": dict(kind="shield", ko="카이트 실드", ja="カイトシールド", fr=("bouclier normand", "m"),
                        de=("Drachenschild", "m", True), es=("escudo normando", "m"), ru=("каплевидный щит", "m")),
    "heater shield": dict(kind="shield", ko="히터 실드", ja="ヒーターシールド", fr=("écu", "m"),
                          de=("Dreieckschild", "m", True), es=("escudo heráldico", "m"), ru=("треугольный щит", "m")),
    "tower shield": dict(kind="shield", ko="타워 실드", ja="タワーシールド", fr=("pavois", "m"),
                         de=("Turmschild", "m", True), es=("pavés", "m"), ru=("ростовой щит", "m")),
    "bulwark": dict(kind="shield", ko="성벽 방패", ja="ブルワーク", fr=("rempart", "m"),
                    de=("Bollwerk", "n", True), es=("baluarte", "m"), ru=("оплот", "m")),
}

# ---------------------------------------------------------------- description lines
# The first line of a piece's description by kind: the English pattern ({piece}: the noun
# with its material, "kris of iron" or "gilded kris"; {noun}, {mat}: the two alone; every
# "a" becomes "an" where the next word needs it) and the pattern per language. Korean and Japanese patterns are filled directly
# (M material, M_ro material + 로/으로, N noun); the other languages are composed by
# the generator's per-language rules from the key named here.
KIND_LINES = {
    "sword": dict(en="A {piece}.", ko="{M_ro} 벼린 {N}.", ja="{M}で鍛えた{N}。"),
    "axe": dict(en="A {noun} with a {mat} head.", ko="날을 {M_ro} 만든 {N}.", ja="{M}の刃を持つ{N}。"),
    "club": dict(en="A {piece}.", ko="{M_ro} 만든 {N}.", ja="{M}で作った{N}。"),
    "hammer": dict(en="A {noun} with a {mat} head.", ko="머리를 {M_ro} 만든 {N}.", ja="{M}のヘッドを持つ{N}。"),
    "dagger": dict(en="A {piece}, easy to hide.", ko="{M_ro} 만든 {N}. 몸에 지니고 숨기기 쉽다.",
                   ja="{M}で作った{N}。隠し持ちやすい。"),
    "bow": dict(en="A {piece}.", ko="{M_ro} 만든 {N}.", ja="{M}で作った{N}。"),
    "gun": dict(en="A {noun} with a {mat} barrel.", ko="총열을 {M_ro} 만든 {N}.", ja="{M}の銃身を持つ{N}。"),
    "polearm": dict(en="A {piece} on a long haft.", ko="{M_ro} 만든 날을 긴 자루에 단 {N}.",
                    ja="長い柄に{M}の穂先を付けた{N}。"),
    "staff": dict(en="A {piece} that gathers magic.", ko="{M_ro} 만든 {N}. 주변의 마력을 끌어모은다.",
                  ja="{M}で作った{N}。周りの魔力を集める。"),
    "chest": dict(en="A {piece} for the body.", ko="{M_ro} 만든 {N}. 몸통을 든든히 지켜 준다.",
                  ja="{M}で作った{N}。胴をしっかり守る。"),
    "belt": dict(en="A {piece} that carries tools and blades.", ko="{M_ro} 만든 {N}. 공구와 칼을 매달 수 있다.",
                 ja="{M}で作った{N}。道具や刃物を下げておける。"),
    "boots": dict(en="{piece}.", ko="{M_ro} 만든 {N}.", ja="{M}で作った{N}。"),
    "bracers": dict(en="{piece} for the forearms.", ko="{M_ro} 만든 {N}. 팔뚝을 보호한다.",
                    ja="{M}で作った{N}。前腕を守る。"),
    "gloves": dict(en="{piece}.", ko="{M_ro} 만든 {N}.", ja="{M}で作った{N}。"),
    "shield": dict(en="A {piece}.", ko="{M_ro} 만든 {N}.", ja="{M}で作った{N}。"),
}

# The second line: how good the work is, by rarity.
RARITY_LINES = {
    "Plain work, but it will do the job.": dict(
        ko="투박한 솜씨지만 제 몫은 한다.",
        ja="素朴な作りだが、役目はしっかり果たす。",
        fr="Un travail simple, mais qui fera l'affaire.",
        de="Schlichte Arbeit, aber sie erfüllt ihren Zweck.",
        es="Un trabajo sencillo, pero cumple su función.",
        ru="Простая работа, но своё дело сделает."),
    "Solid, honest work from a careful smith.": dict(
        ko="꼼꼼한 대장장이가 정직하게 만든 튼튼한 물건.",
        ja="丁寧な鍛冶屋による、堅実で誠実な仕事。",
        fr="Du travail solide et honnête, signé d'un forgeron soigneux.",
        de="Solide, ehrliche Arbeit eines sorgfältigen Schmieds.",
        es="Un trabajo sólido y honrado de un herrero cuidadoso.",
        ru="Добротная, честная работа внимательного кузнеца."),
    "Finely balanced and a pleasure to hold.": dict(
        ko="균형이 잘 잡혀 손에 착 감긴다.",
        ja="バランスが絶妙で、手にしっくりなじむ。",
        fr="Un bel équilibre, un vrai plaisir à tenir en main.",
        de="Fein ausbalanciert und eine Freude in der Hand.",
        es="Un equilibrio exquisito que da gusto en la mano.",
        ru="Превосходный баланс — держать в руках одно удовольствие."),
    # Worn pieces (body armour, belts, boots, bracers, gloves) of Uncommon quality.
    "Finely fitted and a pleasure to wear.": dict(
        ko="몸에 꼭 맞아 착용감이 더없이 좋다.",
        ja="体にぴたりと合い、着け心地は申し分ない。",
        fr="Un ajustement parfait, un vrai plaisir à porter.",
        de="Passgenau gearbeitet und eine Freude zu tragen.",
        es="Un ajuste impecable que da gusto llevar.",
        ru="Превосходная посадка — носить одно удовольствие."),
    "A rare piece that draws admiring looks wherever it goes.": dict(
        ko="어디를 가든 감탄 어린 시선을 받는 귀한 물건.",
        ja="どこへ行っても感嘆の眼差しを集める逸品。",
        fr="Une pièce rare qui attire les regards admiratifs partout où elle passe.",
        de="Ein seltenes Stück, das überall bewundernde Blicke auf sich zieht.",
        es="Una pieza rara que atrae miradas de admiración allá donde va.",
        ru="Редкая вещь, которая всюду притягивает восхищённые взгляды."),
    "A masterwork that adventurers whisper about in taverns.": dict(
        ko="모험가들이 선술집에서 소곤소곤 입에 올리는 걸작.",
        ja="冒険者たちが酒場でひそひそと噂する傑作。",
        fr="Un chef-d'œuvre dont les aventuriers parlent à voix basse dans les tavernes.",
        de="Ein Meisterwerk, von dem Abenteurer in den Tavernen flüstern.",
        es="Una obra maestra de la que los aventureros hablan en susurros en las tabernas.",
        ru="Шедевр, о котором искатели приключений шепчутся в тавернах."),
}
