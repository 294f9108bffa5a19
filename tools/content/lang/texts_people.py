"""Mercenaries and quests.

MERCENARIES: the English name -> sex (for the languages whose lines agree with it) and
the name per language; French, German and Spanish keep the English spelling unless an
entry gives one. A mercenary's description is its class line and its tier line; both are
keyed by their English text, with a masculine and a feminine form where a language
needs one ({"m": ..., "f": ...}).

QUEST_NAMES: itemName -> English title and the title per language. Quest descriptions
follow five English patterns (QUEST_LINES); the numbers, quality names and ordinals
they carry are filled in per language.
"""

MERCENARIES = {
    # knights
    "Aldric": dict(sex="m", ko="알드릭", ja="アルドリック", ru="Олдрик"),
    "Isolde": dict(sex="f", ko="이졸데", ja="イゾルデ", ru="Изольда"),
    "Roland": dict(sex="m", ko="롤랜드", ja="ローランド", ru="Роланд"),
    "Gwendolyn": dict(sex="f", ko="그웬돌린", ja="グウェンドリン", ru="Гвендолин"),
    # warriors
    "Brakka": dict(sex="f", ko="브라카", ja="ブラッカ", ru="Бракка"),
    "Torvald": dict(sex="m", ko="토르발드", ja="トルヴァルド", ru="Торвальд"),
    "Sigrun": dict(sex="f", ko="시그룬", ja="シグルン", ru="Сигрун"),
    "Kaelen": dict(sex="m", ko="케일런", ja="ケイレン", ru="Кейлен"),
    # barbarians
    "Grom": dict(sex="m", ko="그롬", ja="グロム", ru="Гром"),
    "Ulfa": dict(sex="f", ko="울파", ja="ウルファ", ru="Ульфа"),
    "Hrothgar": dict(sex="m", ko="흐로스가르", ja="フロースガール", ru="Хротгар"),
    "Skadi": dict(sex="f", ko="스카디", ja="スカディ", ru="Скади"),
    # paladins
    "Benedikt": dict(sex="m", ko="베네딕트", ja="ベネディクト", ru="Бенедикт"),
    "Aurelia": dict(sex="f", ko="아우렐리아", ja="アウレリア", ru="Аурелия"),
    "Cassius": dict(sex="m", ko="카시우스", ja="カッシウス", ru="Кассий"),
    "Seraphine": dict(sex="f", ko="세라핀", ja="セラフィーヌ", ru="Серафина"),
    # archers
    "Wren": dict(sex="f", ko="렌", ja="レン", ru="Рен"),
    "Fenwick": dict(sex="m", ko="펜윅", ja="フェンウィック", ru="Фенвик"),
    "Lyra": dict(sex="f", ko="라이라", ja="ライラ", ru="Лира"),
    "Talon": dict(sex="m", ko="탤런", ja="タロン", ru="Талон"),
    # white mages
    "Elowen": dict(sex="f", ko="엘로웬", ja="エロウェン", ru="Элоуэн"),
    "Maelis": dict(sex="f", ko="마엘리스", ja="マエリス", ru="Маэлис"),
    "Celestine": dict(sex="f", ko="셀레스틴", ja="セレスティーヌ", ru="Селестина"),
    "Oriel": dict(sex="m", ko="오리엘", ja="オリエル", ru="Ориэль"),
    # black mages
    "Morwen": dict(sex="f", ko="모르웬", ja="モルウェン", ru="Морвен"),
    "Vesper": dict(sex="m", ko="베스퍼", ja="ヴェスパー", ru="Веспер"),
    "Zoltan": dict(sex="m", ko="졸탄", ja="ゾルタン", ru="Золтан"),
    "Nyx": dict(sex="f", ko="닉스", ja="ニクス", ru="Никс"),
    # summoners
    "Pip": dict(sex="m", ko="핍", ja="ピップ", ru="Пип"),
    "Anselm": dict(sex="m", ko="안셀름", ja="アンセルム", ru="Ансельм"),
    "Rhiannon": dict(sex="f", ko="리아넌", ja="リアノン", ru="Рианнон"),
    "Ozric": dict(sex="m", ko="오즈릭", ja="オズリック", ru="Озрик"),
    # healers
    "Tansy": dict(sex="f", ko="탠지", ja="タンジー", ru="Тэнси"),
    "Brother Hale": dict(sex="m", ko="헤일 수사", ja="ブラザー・ヘイル", ru="Брат Хейл",
                         fr="Frère Hale", de="Bruder Hale", es="Hermano Hale"),
    "Mirela": dict(sex="f", ko="미렐라", ja="ミレラ", ru="Мирела"),
    "Mother Agna": dict(sex="f", ko="아그나 수녀원장", ja="マザー・アグナ", ru="Мать Агна",
                        fr="Mère Agna", de="Mutter Agna", es="Madre Agna"),
}

CLASS_LINES = {
    "A sworn knight who holds the line and shields the weak.": dict(
        ko="전열을 굳게 지키며 약한 이를 감싸는 맹세의 기사.",
        ja="戦列を守り抜き、弱き者の盾となる誓いの騎士。",
        fr=dict(m="Un chevalier lié par serment, qui tient la ligne et protège les faibles.",
                f="Une chevalière liée par serment, qui tient la ligne et protège les faibles."),
        de=dict(m="Ein eingeschworener Ritter, der die Reihen hält und die Schwachen beschützt.",
                f="Eine eingeschworene Ritterin, die die Reihen hält und die Schwachen beschützt."),
        es=dict(m="Un caballero juramentado que mantiene la línea y protege a los débiles.",
                f="Una caballera juramentada que mantiene la línea y protege a los débiles."),
        ru="Верный клятве рыцарь: держит строй и заслоняет собой слабых."),
    "A seasoned sellsword, equally good with sword and spear.": dict(
        ko="검이든 창이든 가리지 않고 능숙하게 다루는 노련한 용병.",
        ja="剣も槍も同じように使いこなす、百戦錬磨の傭兵。",
        fr=dict(m="Un mercenaire aguerri, aussi habile à l'épée qu'à la lance.",
                f="Une mercenaire aguerrie, aussi habile à l'épée qu'à la lance."),
        de=dict(m="Ein erfahrener Söldner, mit Schwert und Speer gleichermaßen geschickt.",
                f="Eine erfahrene Söldnerin, mit Schwert und Speer gleichermaßen geschickt."),
        es=dict(m="Un mercenario curtido, tan diestro con la espada como con la lanza.",
                f="Una mercenaria curtida, tan diestra con la espada como con la lanza."),
        ru=dict(m="Бывалый наёмник, одинаково ловко владеющий мечом и копьём.",
                f="Бывалая наёмница, одинаково ловко владеющая мечом и копьём.")),
    "A wild fighter from the north who charges first and asks later.": dict(
        ko="일단 돌격부터 하고 질문은 나중에 하는 북방의 거친 전사.",
        ja="まず突っ込み、話はそれから。北方生まれの荒くれ戦士。",
        fr=dict(m="Un combattant sauvage venu du nord, qui charge d'abord et pose les questions ensuite.",
                f="Une combattante sauvage venue du nord, qui charge d'abord et pose les questions ensuite."),
        de=dict(m="Ein wilder Kämpfer aus dem Norden, der zuerst angreift und später fragt.",
                f="Eine wilde Kämpferin aus dem Norden, die zuerst angreift und später fragt."),
        es=dict(m="Un luchador salvaje del norte que primero carga y luego pregunta.",
                f="Una luchadora salvaje del norte que primero carga y luego pregunta."),
        ru=dict(m="Неистовый боец с севера: сначала бросается в атаку, а вопросы задаёт потом.",
                f="Неистовая воительница с севера: сначала бросается в атаку, а вопросы задаёт потом.")),
    "A holy warrior whose hammer is blessed by the temple.": dict(
        ko="신전의 축복을 받은 망치를 휘두르는 성스러운 전사.",
        ja="神殿の祝福を受けたハンマーを振るう聖なる戦士。",
        fr=dict(m="Un guerrier saint dont le marteau a été béni au temple.",
                f="Une guerrière sainte dont le marteau a été béni au temple."),
        de=dict(m="Ein heiliger Krieger, dessen Hammer vom Tempel gesegnet ist.",
                f="Eine heilige Kriegerin, deren Hammer vom Tempel gesegnet ist."),
        es=dict(m="Un guerrero sagrado cuyo martillo ha sido bendecido por el templo.",
                f="Una guerrera sagrada cuyo martillo ha sido bendecido por el templo."),
        ru=dict(m="Святой воин, чей молот благословлён в храме.",
                f="Святая воительница, чей молот благословлён в храме.")),
    "A sharp-eyed hunter who never misses twice.": dict(
        ko="같은 표적을 두 번 놓치는 법이 없는 매서운 눈의 사냥꾼.",
        ja="狙った獲物を二度は外さない、鋭い目の狩人。",
        fr=dict(m="Un chasseur à l'œil perçant qui ne manque jamais deux fois sa cible.",
                f="Une chasseuse à l'œil perçant qui ne manque jamais deux fois sa cible."),
        de=dict(m="Ein scharfäugiger Jäger, der nie zweimal danebenschießt.",
                f="Eine scharfäugige Jägerin, die nie zweimal danebenschießt."),
        es=dict(m="Un cazador de vista aguda que nunca falla dos veces.",
                f="Una cazadora de vista aguda que nunca falla dos veces."),
        ru=dict(m="Зоркий охотник, который никогда не промахивается дважды.",
                f="Зоркая охотница, которая никогда не промахивается дважды.")),
    "A mage of wards and light who turns blows aside.": dict(
        ko="결계와 빛의 마법으로 적의 공격을 흘려 내는 마법사.",
        ja="結界と光の魔法で攻撃を受け流す魔道士。",
        fr=dict(m="Un mage des protections et de la lumière, qui détourne les coups.",
                f="Une mage des protections et de la lumière, qui détourne les coups."),
        de=dict(m="Ein Magier der Schutzzauber und des Lichts, der Schläge abwendet.",
                f="Eine Magierin der Schutzzauber und des Lichts, die Schläge abwendet."),
        es=dict(m="Un mago de las protecciones y la luz que desvía los golpes.",
                f="Una maga de las protecciones y la luz que desvía los golpes."),
        ru=dict(m="Маг оберегов и света, отводящий удары.",
                f="Волшебница оберегов и света, отводящая удары.")),
    "A mage of fire and shadow who burns through armies.": dict(
        ko="화염과 그림자의 마법으로 군대마저 불태워 버리는 마법사.",
        ja="炎と影の魔法で軍勢すら焼き払う魔道士。",
        fr=dict(m="Un mage du feu et de l'ombre, capable de réduire des armées en cendres.",
                f="Une mage du feu et de l'ombre, capable de réduire des armées en cendres."),
        de=dict(m="Ein Magier des Feuers und der Schatten, der sich durch ganze Heere brennt.",
                f="Eine Magierin des Feuers und der Schatten, die sich durch ganze Heere brennt."),
        es=dict(m="Un mago del fuego y la sombra que arrasa ejércitos enteros.",
                f="Una maga del fuego y la sombra que arrasa ejércitos enteros."),
        ru=dict(m="Маг огня и тени, выжигающий целые армии.",
                f="Волшебница огня и тени, выжигающая целые армии.")),
    "A caller of spirits who brings friends to every fight.": dict(
        ko="정령을 불러내, 싸울 때마다 든든한 친구들을 데려오는 소환사.",
        ja="精霊を呼び出し、どの戦いにも仲間を連れてくる召喚士。",
        fr=dict(m="Un invocateur d'esprits qui ne vient jamais seul au combat.",
                f="Une invocatrice d'esprits qui ne vient jamais seule au combat."),
        de=dict(m="Ein Geisterrufer, der zu jedem Kampf Freunde mitbringt.",
                f="Eine Geisterruferin, die zu jedem Kampf Freunde mitbringt."),
        es=dict(m="Un invocador de espíritus que lleva amigos a cada pelea.",
                f="Una invocadora de espíritus que lleva amigos a cada pelea."),
        ru=dict(m="Призыватель духов, который приводит друзей в каждый бой.",
                f="Призывательница духов, которая приводит друзей в каждый бой.")),
    "A field healer who keeps the whole party on its feet.": dict(
        ko="일행 모두가 끝까지 쓰러지지 않게 지켜 주는 야전 치유사.",
        ja="パーティー全員を最後まで倒れさせない、戦場のヒーラー。",
        fr=dict(m="Un soigneur de terrain qui garde tout le groupe debout.",
                f="Une soigneuse de terrain qui garde tout le groupe debout."),
        de=dict(m="Ein Feldheiler, der die ganze Truppe auf den Beinen hält.",
                f="Eine Feldheilerin, die die ganze Truppe auf den Beinen hält."),
        es=dict(m="Un sanador de campaña que mantiene en pie a todo el grupo.",
                f="Una sanadora de campaña que mantiene en pie a todo el grupo."),
        ru=dict(m="Полевой лекарь, который держит на ногах весь отряд.",
                f="Полевая целительница, которая держит на ногах весь отряд.")),
}

TIER_LINES = {
    "Fresh from training and cheap to hire.": dict(
        ko="막 수련을 마친 참이라 고용비가 싸다.",
        ja="訓練を終えたばかりで、雇うのも安上がり。",
        fr=dict(m="Tout juste sorti de l'entraînement, et bon marché.",
                f="Tout juste sortie de l'entraînement, et bon marché."),
        de="Frisch aus der Ausbildung und günstig anzuheuern.",
        es=dict(m="Recién salido del adiestramiento y barato de contratar.",
                f="Recién salida del adiestramiento y barata de contratar."),
        ru=dict(m="Только что закончил обучение и стоит недорого.",
                f="Только что закончила обучение и стоит недорого.")),
    "A veteran of many campaigns.": dict(
        ko="수많은 원정을 겪은 베테랑.",
        ja="数々の遠征をくぐり抜けた古強者。",
        fr=dict(m="Un vétéran de nombreuses campagnes.", f="Une vétérane de nombreuses campagnes."),
        de=dict(m="Ein Veteran vieler Feldzüge.", f="Eine Veteranin vieler Feldzüge."),
        es=dict(m="Un veterano de muchas campañas.", f="Una veterana de muchas campañas."),
        ru="Ветеран многих походов."),
    "A hero whose deeds are sung in every tavern.": dict(
        ko="어느 선술집에서나 무용담이 노래로 불리는 영웅.",
        ja="その武勇が酒場という酒場で歌われる英雄。",
        fr=dict(m="Un héros dont les exploits sont chantés dans toutes les tavernes.",
                f="Une héroïne dont les exploits sont chantés dans toutes les tavernes."),
        de=dict(m="Ein Held, dessen Taten in jeder Taverne besungen werden.",
                f="Eine Heldin, deren Taten in jeder Taverne besungen werden."),
        es=dict(m="Un héroe cuyas hazañas se cantan en todas las tabernas.",
                f="Una heroína cuyas hazañas se cantan en todas las tabernas."),
        ru=dict(m="Герой, чьи подвиги воспевают в каждой таверне.",
                f="Героиня, чьи подвиги воспевают в каждой таверне.")),
    "A living legend who names their own price.": dict(
        ko="몸값은 스스로 정하는 살아 있는 전설.",
        ja="報酬は自分で決める、生ける伝説。",
        fr="Une légende vivante qui fixe elle-même son prix.",
        de="Eine lebende Legende, die ihren Preis selbst bestimmt.",
        es="Una leyenda viviente que pone su propio precio.",
        ru="Живая легенда, которая сама назначает себе цену."),
}

QUEST_NAMES = {
    "fine craftsmanship": dict(en="Fine Craftsmanship", ko="뛰어난 솜씨", ja="見事な腕前", fr="Beau travail",
                               de="Feine Handwerkskunst", es="Buen oficio", ru="Тонкая работа"),
    "a rare talent": dict(en="A Rare Talent", ko="보기 드문 재능", ja="類まれな才能", fr="Un talent rare",
                          de="Ein seltenes Talent", es="Un talento singular", ru="Редкий талант"),
    "epic masterwork": dict(en="Epic Masterwork", ko="영웅급 걸작", ja="至高の傑作", fr="Chef-d'œuvre épique",
                            de="Episches Meisterwerk", es="Obra maestra épica", ru="Эпический шедевр"),
    "legend of the forge": dict(en="Legend of the Forge", ko="대장간의 전설", ja="鍛冶場の伝説",
                                fr="Légende de la forge", de="Legende der Schmiede", es="Leyenda de la forja",
                                ru="Легенда кузницы"),
    "by royal appointment": dict(en="By Royal Appointment", ko="왕실 납품업자", ja="王室御用達",
                                 fr="Fournisseur de la Couronne", de="Königlicher Hoflieferant",
                                 es="Proveedor de la Corona", ru="Поставщик двора"),
    "a name in the village": dict(en="A Name in the Village", ko="마을에 알려진 이름", ja="村の評判",
                                  fr="Un nom au village", de="Ein Name im Dorf", es="Un nombre en el pueblo",
                                  ru="Имя на всю деревню"),
    "talk of the town": dict(en="Talk of the Town", ko="장안의 화제", ja="町の噂", fr="Sur toutes les lèvres",
                             de="Stadtgespräch", es="La comidilla del pueblo", ru="У всех на устах"),
    "trusted smith": dict(en="Trusted Smith", ko="믿음직한 대장장이", ja="信頼の鍛冶屋", fr="Forgeron de confiance",
                          de="Schmied des Vertrauens", es="Herrero de confianza", ru="Надёжный кузнец"),
    "renowned smith": dict(en="Renowned Smith", ko="이름난 대장장이", ja="名の知れた鍛冶屋", fr="Forgeron renommé",
                           de="Namhafter Schmied", es="Herrero renombrado", ru="Известный кузнец"),
    "famed smith": dict(en="Famed Smith", ko="명성 높은 대장장이", ja="評判の鍛冶屋", fr="Forgeron réputé",
                        de="Berühmter Schmied", es="Herrero afamado", ru="Прославленный кузнец"),
    "celebrated smith": dict(en="Celebrated Smith", ko="칭송받는 대장장이", ja="称えられし鍛冶屋",
                             fr="Forgeron célébré", de="Gefeierter Schmied", es="Herrero célebre",
                             ru="Знаменитый кузнец"),
    "smith of legend": dict(en="Smith of Legend", ko="전설의 대장장이", ja="伝説の鍛冶屋", fr="Forgeron de légende",
                            de="Schmied der Legenden", es="Herrero de leyenda", ru="Легендарный кузнец"),
    "first spark": dict(en="First Spark", ko="첫 불꽃", ja="最初の火花", fr="Première étincelle",
                        de="Erster Funke", es="Primera chispa", ru="Первая искра"),
    "steady hand": dict(en="Steady Hand", ko="흔들림 없는 손", ja="揺るがぬ手", fr="Main sûre",
                        de="Ruhige Hand", es="Pulso firme", ru="Твёрдая рука"),
    "binding words": dict(en="Binding Words", ko="속박의 주문", ja="束縛の言葉", fr="Paroles de liaison",
                          de="Bindende Worte", es="Palabras de vinculación", ru="Связующие слова"),
    "humming steel": dict(en="Humming Steel", ko="울리는 강철", ja="唸る鋼", fr="Acier vibrant",
                          de="Summender Stahl", es="Acero vibrante", ru="Поющая сталь"),
    "glowing edge": dict(en="Glowing Edge", ko="빛나는 칼날", ja="輝く刃", fr="Tranchant luisant",
                         de="Glühende Schneide", es="Filo resplandeciente", ru="Сияющее лезвие"),
    "runes in the metal": dict(en="Runes in the Metal", ko="금속에 새긴 룬", ja="金属に宿るルーン",
                               fr="Runes dans le métal", de="Runen im Metall", es="Runas en el metal",
                               ru="Руны в металле"),
    "living metal": dict(en="Living Metal", ko="살아 있는 금속", ja="生ける金属", fr="Métal vivant",
                         de="Lebendes Metall", es="Metal vivo", ru="Живой металл"),
    "soul of the blade": dict(en="Soul of the Blade", ko="칼날의 혼", ja="刃の魂", fr="Âme de la lame",
                              de="Seele der Klinge", es="Alma de la hoja", ru="Душа клинка"),
    "master enchanter": dict(en="Master Enchanter", ko="강화의 달인", ja="エンチャントの達人", fr="Maître enchanteur",
                             de="Meisterverzauberer", es="Maestro encantador", ru="Мастер зачарования"),
    "archmage's envy": dict(en="Archmage's Envy", ko="대마법사도 부러워할 솜씨", ja="大魔導師も羨む腕",
                            fr="L'envie de l'archimage", de="Neid des Erzmagiers", es="La envidia del archimago",
                            ru="Зависть архимага"),
    "beyond mortal craft": dict(en="Beyond Mortal Craft", ko="인간의 솜씨를 넘어서", ja="人の技を超えて",
                                fr="Au-delà de l'art mortel", de="Jenseits sterblicher Kunst",
                                es="Más allá del arte mortal", ru="За гранью смертного мастерства"),
    "into the wild": dict(en="Into the Wild", ko="미지의 땅으로", ja="荒野へ", fr="Vers les terres sauvages",
                          de="Hinaus in die Wildnis", es="Hacia lo salvaje", ru="В дикие земли"),
    "seasoned party": dict(en="Seasoned Party", ko="노련한 원정대", ja="歴戦の一行", fr="Groupe aguerri",
                           de="Erfahrene Truppe", es="Grupo curtido", ru="Бывалый отряд"),
    "veterans' road": dict(en="Veterans' Road", ko="베테랑의 길", ja="古強者の道", fr="La route des vétérans",
                           de="Der Weg der Veteranen", es="El camino de los veteranos", ru="Дорога ветеранов"),
    "champions' trail": dict(en="Champions' Trail", ko="용사들의 발자취", ja="勇士たちの足跡",
                             fr="La piste des champions", de="Der Pfad der Recken", es="La ruta de los campeones",
                             ru="Тропа чемпионов"),
    "the hero's path": dict(en="The Hero's Path", ko="영웅의 길", ja="英雄の道", fr="La voie du héros",
                            de="Der Weg des Helden", es="La senda del héroe", ru="Путь героя"),
}

# English quest description patterns; the generator reads the fields out of the English
# text ({quality}: a rarity name, {number}: a number with thousands commas, {from}/{to}:
# enchantment levels, {ordinal}: first..fifth) and fills the same pattern per language.
QUEST_LINES = {
    "Make an item of {quality} quality at the workstation.": dict(
        ko="작업대에서 희귀도가 {quality}인 아이템을 만드세요.",
        ja="作業台でレア度「{quality}」のアイテムを作ろう。",
        fr="Fabriquez à l'établi un objet de rareté « {quality} ».",
        de="Stelle an der Werkbank einen Gegenstand mit der Seltenheit „{quality}“ her.",
        es="Fabrica en el banco de trabajo un objeto de calidad «{quality}».",
        ru="Изготовьте на верстаке предмет качества «{quality}»."),
    "Complete three orders for royal customers.": dict(
        ko="왕실 손님의 주문을 세 건 완료하세요.",
        ja="王家のお客様の注文を3件こなそう。",
        fr="Honorez trois commandes de clients royaux.",
        de="Erledige drei Aufträge königlicher Kunden.",
        es="Completa tres encargos de clientes reales.",
        ru="Выполните три заказа королевских клиентов."),
    "Reach {number} reputation.": dict(
        ko="명성을 {number}까지 올리세요.",
        ja="名声を{number}まで上げよう。",
        fr="Atteignez {number} points de réputation.",
        de="Erreiche einen Ruf von {number}.",
        es="Alcanza {number} puntos de reputación.",
        ru="Наберите {number} {points} репутации."),
    "Enchant a piece from +{from} to +{to}.": dict(
        ko="아이템을 +{from}에서 +{to}까지 강화하세요.",
        ja="アイテムを+{from}から+{to}にエンチャントしよう。",
        fr="Enchantez une pièce de +{from} à +{to}.",
        de="Verzaubere ein Stück von +{from} auf +{to}.",
        es="Encanta una pieza de +{from} a +{to}.",
        ru="Зачаруйте предмет с +{from} до +{to}."),
    "Open the chest of a successful expedition at the {ordinal} difficulty.": dict(
        ko="난이도 {n}단계 모험에 성공하고 보물 상자를 여세요.",
        ja="難易度{n}の遠征を成功させて、宝箱を開けよう。",
        fr="Ouvrez le coffre d'une expédition réussie au {ordinal} niveau de difficulté.",
        de="Öffne die Truhe einer erfolgreichen Expedition auf der {ordinal} Schwierigkeitsstufe.",
        es="Abre el cofre de una expedición exitosa en el {ordinal} nivel de dificultad.",
        ru="Откройте сундук после успешного похода на {ordinal} уровне сложности."),
}

# The quality names as the interface shows them (content/lang/<code>/ui.json, Quality_1..6).
QUALITY_NAMES = {
    "Uncommon": dict(ko="고급", ja="アンコモン", fr="Inhabituel", de="Ungewöhnlich", es="Poco común", ru="Необычное"),
    "Rare": dict(ko="희귀", ja="レア", fr="Rare", de="Selten", es="Raro", ru="Редкое"),
    "Epic": dict(ko="영웅", ja="エピック", fr="Épique", de="Episch", es="Épico", ru="Эпическое"),
    "Legendary": dict(ko="전설", ja="レジェンダリー", fr="Légendaire", de="Legendär", es="Legendario",
                      ru="Легендарное"),
}
QUALITY_UI_KEYS = {"Uncommon": "Quality_3", "Rare": "Quality_4", "Epic": "Quality_5", "Legendary": "Quality_6"}

# Ordinals of the five difficulties, in the form each sentence needs.
ORDINALS = {
    "first": dict(n=1, fr="premier", de="ersten", es="primer", ru="первом"),
    "second": dict(n=2, fr="deuxième", de="zweiten", es="segundo", ru="втором"),
    "third": dict(n=3, fr="troisième", de="dritten", es="tercer", ru="третьем"),
    "fourth": dict(n=4, fr="quatrième", de="vierten", es="cuarto", ru="четвёртом"),
    "fifth": dict(n=5, fr="cinquième", de="fünften", es="quinto", ru="пятом"),
}
