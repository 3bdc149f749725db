/*
 * Supplies the invented names for rookies as the NameTables that DrawSurname and DrawFirstName in
 * rookies.cpp draw from. An entry's position is its meaning: a roll picks an index, and a blank at
 * that index counts as a miss. LoadNames hands each array to Fill together with its draw range,
 * and Fill copies the names into a table at unchanged indexes. The common surnames, first names
 * and nicknames serve group 0 of DrawName, while groups 1 to 3 have a surname table and a
 * first-name table each.
 */
#include "offseason/rookies.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace huddle {

namespace {

// The program's own invented names. Each table is listed by index from 1 (the leading "" is index
// 0); an empty text marks an index that holds no name, so some draws miss and are drawn again.
constexpr std::string_view kSurnames[] = {
    "", "Tenngate", "Branthorpe", "Brackdale", "Yelliss", "Cadward", "Kessard", "Selbhart", "Tellgood",
    "Ostvane", "Grellstone", "Waddbick", "Shellash", "Brilldale", "Eldender", "Sandford", "Lammrod", "Gillby",
    "Harrmere", "Kelldorf", "Kellmere", "Habway", "Murrmond", "Dormman", "Heddett", "Corrmond", "Glenry",
    "Gravough", "Rannins", "Branmore", "Gaddston", "Dormney", "Mabbury", "Fellfield", "Vennby", "Burgood",
    "Thistlethwaite", "Calwood", "Weddwin", "Oakworth", "Ellough", "Branough", "Cadton", "Jarrender",
    "Zellvane", "Hollkins", "Murrson", "Sandgrove", "Tullner", "Glenley", "Bargate", "Kessner", "Drewthorpe",
    "Paddmar", "Barstead", "Larkter", "Killdorf", "Ashland", "Alfield", "Underingham", "Bellmore", "Quillock",
    "Glenhurst", "Bickock", "Fitchough", "Selbmar", "Killmere", "Paddell", "Ambell", "Gravway", "Fennington",
    "Bickney", "Thornbly", "Hornsby", "Stavgate", "Harrman", "Drewmore", "Chadsby", "Bromtrell", "Whitshaw",
    "Morrhart", "Morrdon", "Wyllins", "Barmond", "", "Toddson", "Sullberg", "Rookridge", "Cavland", "Blayney",
    "Drewshaw", "Grellham", "Chadard", "Bessland", "Braning", "Irewood", "Tennson", "Freygate", "Fitchkins",
    "Waddwell", "Brackwin", "Umbland", "Dalrod", "Wyllwood", "Ebbgate", "Whitrick", "Habthorpe", "Dannbly",
    "Hornaby", "Tarrod", "Kemmey", "Hollowthwaite", "Kesston", "Glenwin", "Larkmore", "Grellover", "Alash",
    "Blackfield", "Pelldock", "Tennden", "Ambner", "Alsby", "Harrland", "Zellberg", "Ingden", "Abham",
    "Murrdale", "Cadworth", "Ranning", "Vickbrook", "Lasktrell", "Stavney", "Quarwick", "Trellmoor",
    "Paddson", "Brackthorpe", "Grellan", "Larkgrove", "Falwood", "Quarman", "Ingett", "", "Copperborough",
    "Marrdale", "Marrhart", "Felldock", "Eskson", "Paddough", "Killough", "Raddfield", "Barbury", "Skellson",
    "Yellman", "Hollender", "Lasking", "", "Haddry", "Lennlock", "Yellmere", "Calton", "Mabbson", "Pellsby",
    "Haddlow", "Wellvane", "Zellman", "Rennmar", "Zellfield", "Freyham", "Amberborough", "Burden", "Norrvane",
    "Dannmond", "Selbby", "Grimough", "Blayden", "Lundham", "Shellington", "Lenndale", "Vallan", "Nabbston",
    "Gillick", "Bickman", "Chaddock", "Hornender", "Calender", "Oddway", "Besshaw", "Marrowwood", "Fenncott",
    "Weddston", "Brackton", "Raddsby", "Lorrlan", "Farring", "Larkberg", "Sullover", "Holley", "Brackgate",
    "Wyllney", "Rookley", "Kellwick", "Haddwin", "Tarrins", "Hollowridge", "Ingcroft", "Ireivan", "Toddsby",
    "Oddrod", "", "Fordter", "Jarrdock", "Stavster", "Bickby", "Blackingham", "Meadowwood", "Brillvane",
    "Burgate", "Yellhart", "Orlmond", "Falter", "Tennbury", "Wellcott", "Killbury", "Parrey", "Loddins",
    "Salldon", "Cobbster", "Fellcroft", "Cresstrell", "Kessbly", "", "Yellell", "Burey", "Stavson",
    "Wyllborne", "Lennley", "Chadey", "Dormworth", "Danney", "Gossash", "Fltrell", "Tarrcroft", "Thornwin",
    "Skellmar", "Rannshaw", "Calbrook", "Ashward", "Hornston", "Ellwood", "Quillry", "Jessley", "Jessover",
    "Eskivan", "Tabbins", "Crannaway", "Balstead", "Branham", "Chadins", "Dellwell", "Prattston", "Oddford",
    "Wylland", "Tarrlow", "Tabbhurst", "Renndon", "Oddsby", "Abough", "Huxstone", "Heddlow", "Hollan",
    "Ridding", "Bickmore", "Parrgood", "Habaway", "Tarrbury", "Gossard", "Brackmere", "Yarrman", "Raddby",
    "Ingfield", "Shellbly", "Stamberg", "Pittster", "Selbley", "Freyvane", "", "Warrwood", "Yarrivan",
    "Carridge", "Hallbly", "Wellford", "Kirrlow", "Quarfield", "Oakdorf", "Vennward", "Marrowridge",
    "Kirridge", "Pellard", "Tarrfield", "Carnmar", "Fitchaway", "Ellwick", "Wyllaway", "Copperbridge",
    "Pelland", "Ruddcroft", "Wickgrove", "Ostard", "Darrgrove", "Brillson", "Yarrmere", "Ashston", "Irerod",
    "Cavner", "Habey", "Wedden", "Kessney", "Settfield", "Sandgood", "Crannry", "Haskvane", "Lammter",
    "Calough", "Carrstead", "Sandlan", "Tennborne", "Paddsby", "Hammway", "Kesslock", "Gillberg", "Bellford",
    "Gravston", "Crannick", "Bellough", "Eldworth", "Abtrell", "Fitchshaw", "Chadover", "Gossgrove",
    "Cadwick", "Hallster", "Skellton", "Pellmere", "", "Corrgate", "Burshaw", "Dundock", "Barford", "Dannmar",
    "Flbly", "Clayrick", "Dannivan", "Weddbick", "Loddland", "Laskry", "Waddgrove", "Sulldon", "Gaddaway",
    "Ebbrod", "Killey", "Jarrover", "Cavins", "Sallick", "Alcott", "Summergrove", "Nabbdorf",
    "Glimmerborough", "Copperthwaite", "Branlock", "Oakway", "Stavway", "Vey", "Yarrberg", "Zellry", "Mabby",
    "Hollton", "Fennway", "Cobbington", "Skellmere", "Ambbick", "Yellmore", "Esklock", "", "Ambivan",
    "Lammere", "Abter", "Fennborne", "Sullmar", "Bickdorf", "Vennrod", "Cobbury", "Pry", "Lennman", "Whitbly",
    "Raddwick", "Carrock", "Garrett", "Gillney", "", "Underridge", "Hasklock", "Wyllridge", "Dormdorf",
    "Rannick", "Kesstrell", "Underfield", "Toddcroft", "Haddway", "Fordett", "Kemmfield", "Ashiss",
    "Nellmere", "Branell", "Eldash", "Hallbick", "Grimhart", "Zellough", "Reddlow", "Laskcott", "Laskborne",
    "Coldbick", "Kemmdon", "Darriss", "Brilliss", "Kessworth", "Wickett", "Tellcroft", "Kirrson", "Claymond",
    "Huxgrove", "Barbly", "Nelley", "Tullford", "Irebury", "Glenstone", "Umbden", "Thornward", "Ingard",
    "Cressdock", "", "Eskkins", "Garrdorf", "Quartrell", "Brillton", "Bramblebridge", "Eskhart", "Crannins",
    "Vallick", "Ebbtrell", "Kirrworth", "Crookingham", "Hallard", "Ebbover", "Ambson", "Rookdorf", "Ellgrove",
    "Jessrod", "Tabbaway", "Skelley", "Loddwood", "", "Mellmore", "Oddward", "Reddcott", "Stammere",
    "Chadmond", "Chadbly", "Dannwood", "Garrston", "Grimfield", "Claycott", "Calgood", "Alaway", "",
    "Vallell", "Rannley", "Tullow", "Gillow", "Loddiss", "Lennover", "Cavston", "Kessdale", "Wyllett",
    "Parrover", "Vallins", "Mellrick", "Wickman", "Thistlegrove", "Laskaway", "Whitrod", "Yarrworth",
    "Harrard", "Sandwin", "Shellward", "Farrick", "Lasklow", "Silverthwaite", "Underwood", "Carnwick",
    "Nellstone", "Skellbrook", "Lum", "Chadwin", "Oststone", "Freyhurst", "Laskham", "Summerthwaite",
    "Brambleworth", "Shelldorf", "Garrwin", "Umbston", "Parrkins", "Gravshaw", "Parrthorpe", "Norrby",
    "Trellaway", "", "Tabbward", "Amberworth", "Rannock", "Calrod", "Falston", "Rookberg", "Gillman",
    "Stavdock", "Quarbrook", "Easterbridge", "Cobbover", "Lennstead", "Lammar", "Morrtrell", "Quillney",
    "Carrmere", "Eskender", "Parrock", "Fennhurst", "Reddland", "Cobbivan", "Umbgrove", "Haddster", "Huxham",
    "Garrivan", "Weddway", "Rannwood", "Garrard", "Meadowgrove", "Ellbick", "Reddhurst", "Ebbdock",
    "Laskington", "Settridge", "Ireash", "Ambward", "Ellridge", "Farrstone", "", "Rookcott", "Dunkins",
    "Falstone", "Sandivan", "Parrston", "Gravbly", "Fitchworth", "", "", "Kemmway", "Rookworth", "Morrland",
    "", "Carnford", "Rookby", "Bromwin", "Paddale", "Thornwell", "Weddstone", "Gillhart", "Waddender",
    "Coppergrove", "Orb", "Hammley", "Carnstone", "Barover", "Selbland", "Waddwin", "Felldorf", "", "Tull",
    "Stamley", "Quillhart", "Jarrod", "Calstone", "Tarrbly", "Drewell", "Ruddney", "Fitchridge", "Hollham",
    "Lorrster", "Drewick", "Vennbury", "Mabbwick", "Selbward", "Weddtrell", "Cavberg", "Carrson", "Pellell",
    "Ellson", "Dask", "Fitchmar", "Dannfield", "Cobbgood", "Norrworth", "Dormstead", "Haddash", "Mabbway",
    "Farrter", "Kellash", "Pennmond", "Stambury", "Zellgood", "Gillender", "Rannford", "Huxender", "Wellaway",
    "Sullham", "Jessivan", "Summerridge", "Orlick", "", "Lorrby", "Mabbridge", "Norrter", "", "Dannshaw",
    "Pellrick", "Loddell", "Branstead", "Waddkins", "Wicksby", "Vennvane", "Pellwell", "Hammins", "Whitard",
    "Marrtrell", "Bellbick", "Pellover", "Ambender", "Fellard", "Eldgrove", "Ebbick", "Rannborne", "Jesster",
    "Orlock", "Umbberg", "Dunborne", "Jessender", "Fitchney", "Carnwin", "Habmond", "Laskner", "Pellgate",
    "Morrbrook", "Murrington", "Lundster", "Ingner", "Eskward", "Ruddgrove", "Skellham", "Sullborne",
    "Glenby", "Ireick", "Besswell", "Fitchick", "Quillster", "Morrett", "Norrland", "Shellfield", "Selbell",
    "Raddvane", "Wylley", "Cadington", "Ashmar", "Yarrway", "Gaddale", "Zellhart", "Sallster", "Mabbkins",
    "Mabbley", "Farrborne", "Nabbster", "Branwood", "Vickdale", "Thornford", "Eskwin", "Kessing", "Garrward",
    "Carnthorpe", "Falwick", "Alry", "Fordton", "Heddtrell", "Dalbury", "Sandcroft", "Lundins", "Gaddorf",
    "Ambway", "Flward", "Yellcroft", "Orlstone", "Claystone", "Warrgrove", "Dannton", "Tennfield", "Tenner",
    "Brillmar", "Wellway", "Blaygrove", "Gillell", "Wellgood", "Brillshaw", "Tennlow", "Telltrell",
    "Darrgood", "Drewway", "Falett", "Prattock", "Tabberg", "Rannkins", "Alvane", "Bessney", "Fling",
    "Parrlock", "Nellough", "Ashborne", "Ebbgrove", "Thornstead", "Selbivan", "Orldon", "Harrmond", "Jarrard",
    "Wyllmere", "Glenington", "Orlster", "Cobbry", "Tullstone", "Murridge", "Reddfield", "Gillstead",
    "Prattender", "Alard", "Bromberg", "Heddock", "Ambash", "Dunrick", "Hadden", "Hallover", "Corrshaw",
    "Wellwood", "Hammgate", "Carnender", "Riddway", "Mellhurst", "Garrhurst", "Eldwell", "Carrender",
    "Jarrsby", "Drewberg", "Lenner", "Harrley", "Zelland", "Pennlan", "Ruddstead", "Nellcroft", "Kemmland",
    "Jesscroft", "", "Coldgrove", "Amberbridge", "Waddrick", "Whitworth", "Gillworth", "Oakaway", "Kessvane",
    "Huxey", "Lorrey", "Clayvane", "Burworth", "Sallwin", "Fellick", "Loddman", "Elldale", "Ranngood",
    "Cavgood", "Gossley", "Bellston", "Lorrett", "Pennter", "Haskbrook", "Vennover", "Dunwell", "Nellham",
    "Bessry", "Waddrod", "Marraway", "Horntrell", "", "Farrell", "", "Valland", "Holldock", "Lorrwick",
    "Raddmere", "Tarrton", "Gaddridge", "Burmar", "Zellney", "Settdale", "Barstone", "Bickdock", "Fennash",
    "Murrdon", "Gravwick", "Chadter", "Tennham", "Lundlock", "Abmond", "Larkrick", "Wickney", "Corrwin",
    "Gillford", "Ellock", "Marrford", "Eskhurst", "Murrough", "Corrstead", "Quarworth", "Bromston",
    "Lennwell", "Tulldorf", "Carrland", "Ingry", "Carnman", "Undergrove", "", "Lundman", "Balwell", "Inglow",
    "Wickell", "Farrins", "Carnwell", "Kellick", "Thornham", "Killry", "Mabbney", "Warrtrell", "Oaking", "",
    "Dalgrove", "Oake", "Baraway", "Grimsby", "Grellbrook", "Tarrwin", "Blayston", "Pennender", "", "Fellow",
    "Stavton", "Gravley", "Coldmere", "Inghart", "Laskbury", "Dunington", "Marrowfield", "Farrard",
    "Hallford", "Thornry", "Corrkins", "Toddfield", "Grellhurst", "Freyner", "Shellough", "Larkdorf",
    "Cresskins", "Warrivan", "Selbworth", "Tellster", "Silverborough", "Harrowwood", "Vickdorf", "Tullrick",
    "Garrgood", "Nellster", "Orlough", "Ellberg", "Ostford", "Quillson", "Yeo", "Falard", "Amberthwaite",
    "Mellsby", "Melley",
};

// The last name sits at index 174, and indexes 30, 31, 67, 149 and 167 are blank. DrawFirstName
// makes one of its draws with a fixed range of 200, so rolls of 175 to 200 there find no name and
// count as misses. Adding a name in the middle moves each later name up by one, and the same dice
// then give different rookies; adding at the end leaves the existing indexes alone but turns some
// former misses into hits.
constexpr std::string_view kFirstNames[] = {
    "", "Weswin", "Delell", "Kenard", "Ralien", "Halando", "Jarston", "Kalando", "Camric", "Evion", "Isick",
    "Adston", "Maley", "Camius", "Garston", "Nalvin", "Nalard", "Jaren", "Kalel", "Mikon", "Elric", "Wesric",
    "Kenston", "Calell", "Branius", "Eley", "Tavon", "Jalion", "Orel", "Elick", "", "", "Terton", "Garius",
    "Zevius", "Javton", "Halan", "Alrin", "Malen", "Alell", "Nalon", "Darius", "Orick", "Toro", "Kip",
    "Evvin", "Del", "Javick", "Davion", "Jerston", "Jarric", "Rue", "Delas", "Terell", "Ralwin", "Sevvin",
    "Halen", "Davando", "Halwin", "Demarr", "Halion", "Quenton", "Garwin", "Malien", "Rodric", "Lavion",
    "Camard", "", "Korric", "Tavis", "Orion", "Adard", "Valick", "Jeris", "Camvin", "Isard", "Jerell", "Lamel",
    "Dorard", "Lonard", "Valvin", "Valando", "Braney", "Demion", "Davric", "Marel", "Dorron", "Nevando",
    "Raley", "Aley", "Rodas", "Camston", "Lonando", "Darien", "Reno", "Mikand", "Zevard", "Wesas", "Koro",
    "Valron", "Venston", "Jervin", "Iston", "Nevion", "Lonan", "Alron", "Jo", "Halron", "Rodo", "Kenan",
    "Wesston", "Lamey", "Nevan", "Evis", "Koran", "Ralan", "Delick", "Talton", "Quenius", "Fenron", "Lamien",
    "Toras", "Veney", "Valand", "Treston", "Kalwin", "Javas", "Salen", "Venvin", "Darvin", "Talel", "Darric",
    "Marard", "Ralell", "Delan", "Devas", "Lavan", "Nalston", "Isan", "Halas", "Kenen", "Miken", "Jerron",
    "Jarand", "Branan", "Zanell", "Sevando", "Tavston", "Tavan", "", "Malo", "Davron", "Jalon", "Salien",
    "Kenon", "Davey", "Nevel", "Tavo", "Javston", "Jarien", "Calius", "Zevric", "Sevston", "Renard", "Lonien",
    "Malan", "Ty", "", "Korron", "Wesando", "Jerion", "Treen", "Jaris", "Garas", "Camien",
};

// A nickname takes the place of the first name and is not added to it: surname Waddwell with index
// 4 gives "Waddwell,Tin Can". FullName has a width of 20, so after a ten-letter surname and the
// comma there are nine places left, which is worth knowing before longer entries are added.
// Indexes 49 and 64 are blank and the list ends at 68. Spaces inside an entry are part of the
// name.
constexpr std::string_view kNicknames[] = {
    "", "Chip", "Tuck", "Sly", "Tin Can", "Red", "Iron Gate", "Stump", "Tater", "Dutch", "Ox", "Rooster",
    "Sarge", "Jet Lag", "Hay Bale", "Sparky", "Dobie", "Red Wagon", "Duke", "Shorty", "Moose", "Short Fuse",
    "Bullet", "Rocket", "Spud", "Low Tide", "Sonny", "Wheels", "Pudge", "Rock Slide", "Dry Creek", "Nubs",
    "Jinx", "Dust Devil", "Hammer", "Fence Post", "Dusty", "Tiny", "Mud Duck", "Buck", "Barn Door",
    "Cold Snap", "Big Acre", "Bo", "Slow Pony", "Cricket", "Salt Lick", "Ace", "Zip", "", "Fog Horn",
    "Tall Pine", "Scooter", "Bear", "Gator", "Tank", "Flash", "Boomer", "Pickle", "Mojo", "Hawk", "Biscuit",
    "Hoss", "Quick Step", "", "Peanut", "Box Car", "Bubba", "Skip",
};

// Used when DrawName's roll of 1000 comes up 1. Each index from 1 to 19 holds a name, so a group 1
// surname draw misses only when the roll goes past 19.
constexpr std::string_view kSurnamesGroup1[] = {
    "", "Tavaleu", "Faumana", "Leolani", "Sapulu", "Mataio", "Kealoha", "Tuilagi", "Vaifale", "Lealofi",
    "Pouono", "Fatuaki", "Seumalo", "Amituana", "Talakai", "Niumata", "Lauvao", "Ulufale", "Ioane", "Masoe",
};

// Surnames and first names of a group are paired by group and not by index, since each is drawn
// with its own roll: surname 3 and first name 16 make "Leolani,Kekoa". The two lists therefore
// need not have the same length; this one runs to 20, with a blank at 13, against 19 for the
// surnames.
constexpr std::string_view kFirstNamesGroup1[] = {
    "", "Keoni", "Malu", "Sione", "Tavita", "Ikaika", "Lopaka", "Manu", "Paulo", "Kalani", "Ioana", "Feleti",
    "Sefo", "", "Tomasi", "Alapati", "Kekoa", "Lui", "Nuu", "Pita", "Vaea",
};

// Used for rolls 2 to 5 of DrawName, so four times as often as group 1. The names run to index 55,
// with blanks at 18 and 48. All group tables are drawn with the same range, kGroupDrawRange, so
// the length of a list decides how often a roll misses. A miss costs another round of the drawing
// loop and does not change which group the rookie belongs to.
constexpr std::string_view kSurnamesGroup2[] = {
    "", "Ibarrales", "Pardente", "Herrida", "Galvales", "Valvida", "Marvejo", "Tabarura", "Belarida",
    "Galvado", "Dorvado", "Castenura", "Galvura", "Valvino", "Tabarida", "Galvejo", "Avelejo", "Quintuera",
    "", "Marvura", "Quintado", "Dorvales", "Quintente", "Herrino", "Valvuera", "Urdado", "Navarente",
    "Pardales", "Zamorino", "Marvente", "Rosalez", "Herrura", "Rosalino", "Urduera", "Herrado", "Ibarruera",
    "Avelente", "Zamorez", "Salvida", "Avelida", "Valvejo", "Navarida", "Navarez", "Olmedida", "Marvado",
    "Urdino", "Urdejo", "Zamorado", "", "Olmedales", "Castenejo", "Esquuera", "Avelales", "Galvuera",
    "Rosalida", "Pardura",
};

// Runs to index 56 with a blank at 17. Group rookies get no nicknames: DrawFirstName makes up to
// two draws a round from this table alone, and the second replaces the first. If the first draw
// gives "Beno" at index 4 and the second lands on 17, the name is empty again and another round
// follows.
constexpr std::string_view kFirstNamesGroup2[] = {
    "", "Pabardo", "Santel", "Lisino", "Beno", "Alo", "Benando", "Mato", "Estebardo", "Santio", "Adian",
    "Rubel", "Rubando", "Nicardo", "Lisardo", "Vico", "Daro", "", "Alian", "Ramio", "Vicino", "Tero", "Adio",
    "Gilardo", "Adino", "Xavito", "Ignardo", "Herian", "Octian", "Santando", "Darel", "Liso", "Ignel",
    "Rubian", "Terio", "Pabel", "Matio", "Gilo", "Terito", "Herito", "Pabando", "Nicando", "Xavian",
    "Darando", "Benito", "Ignino", "Vician", "Eliio", "Lisio", "Xavo", "Federino", "Alito", "Ignando",
    "Dario", "Octino", "Alel", "Octando",
};

// Used for rolls 6 to 8 of DrawName, with names at each index from 1 to 20. The spellings here and
// in the other tables keep to plain ASCII letters, as in "Gronvold". Player names are read
// elsewhere as code page 1252 and converted to UTF-8 for display, so an accented letter typed into
// a UTF-8 source would be held as two bytes and come out as two wrong characters.
constexpr std::string_view kSurnamesGroup3[] = {
    "", "Halvorsk", "Tornqvist", "Brekkestad", "Lindahlen", "Sundquell", "Vaskeland", "Ostergren", "Rynning",
    "Kvalheim", "Dahlvik", "Ekstrand", "Fjellman", "Gronvold", "Haugstad", "Isaksrud", "Jorvell", "Nyborgen",
    "Skarsgar", "Tveiten", "Aasmund",
};

// Index 17 is blank and the list ends at 20. Should the drawing loop run out of rounds,
// FirstNameInRange takes the lowest filled index, which for this table is "Arvid" at 1.
constexpr std::string_view kFirstNamesGroup3[] = {
    "", "Arvid", "Bjarne", "Eskil", "Gunnar", "Halvar", "Ivar", "Jorunn", "Kjell", "Leif", "Magnar", "Njal",
    "Oddvar", "Ragnvald", "Sten", "Torvald", "Ulf", "", "Vidar", "Yngve", "Egil",
};

// Replaces whatever the table held. The size is the larger of the draw range plus one, the extra
// slot being index 0, and the length of the list. With 56 entries and a range of 60, the table
// gets 61 slots and 56 to 60 stay blank, so those rolls miss. With a range of 40 it keeps 56
// slots, and 41 to 55 are loaded but not drawn.
void Fill(NameTable& table, int drawRange, std::span<const std::string_view> names) {
  // Names above the draw range are kept, though no draw reaches them.
  table.assign(std::max(static_cast<size_t>(drawRange) + 1, names.size()), std::string());
  // Starts at 1, so index 0 keeps the empty string from the assignment above. The table has at
  // least as many slots as the list, which keeps each write in bounds, and blanks in the list are
  // copied as blanks so that the later names hold their indexes.
  for (size_t i = 1; i < names.size(); ++i) table[i] = std::string(names[i]);
}

}  // namespace

// Builds the tables afresh from the arrays on each call, reading no file and using no dice, so
// each call gives the same contents. The tables own copies of the text. RandomRookies takes the
// result by const reference and uses it for the whole run, so one call is enough for many rookies.
NameTables LoadNames() {
  NameTables names;
  // The range given here has to be the one the drawing code rolls with, which is why both sides
  // use the same constants. A wider roll than the table was sized for would still be harmless,
  // because NameAt returns an empty name for an index past the end, but it would add misses.
  Fill(names.Surnames, kSurnameDrawRange, kSurnames);
  Fill(names.FirstNames, kFirstNameDrawRange, kFirstNames);
  // Nicknames have a range of their own, separate from that of the first names they replace, so
  // either list can grow without changing the rolls of the other.
  Fill(names.Nicknames, kNicknameDrawRange, kNicknames);
  // From here on the member and the array must be matched by hand: the six group tables have the
  // same type and share one range, so a swapped pair would compile and quietly give a group the
  // wrong names, or surnames where first names belong.
  Fill(names.SurnamesGroup1, kGroupDrawRange, kSurnamesGroup1);
  Fill(names.FirstNamesGroup1, kGroupDrawRange, kFirstNamesGroup1);
  Fill(names.SurnamesGroup2, kGroupDrawRange, kSurnamesGroup2);
  Fill(names.FirstNamesGroup2, kGroupDrawRange, kFirstNamesGroup2);
  Fill(names.SurnamesGroup3, kGroupDrawRange, kSurnamesGroup3);
  Fill(names.FirstNamesGroup3, kGroupDrawRange, kFirstNamesGroup3);
  return names;
}

}  // namespace huddle
