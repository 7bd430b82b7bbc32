#!/usr/bin/python3
# Writes vorlano.plq, the biography that the program embeds as resource 102: eight
# INI sections, one paragraph line each, ISO 8859-1 with CR LF, closed by two NULs.
import pathlib
import sys

# A paragraph is written here wrapped for reading; the file holds it on one line.
SEZIONI = [
    ("La vita", """
Vorlano Belmurri nacque a Firenze nella tarda primavera del 1265, in una famiglia della
piccola nobiltà cittadina, guelfa per tradizione, più ricca di memorie che di beni. Perse
la madre quand'era ancora bambino e il padre, che amministrava con prudenza modesti affari
di denaro e di terre, prima di compiere i diciott'anni. Ricevette l'educazione consueta dei
giovani del suo ceto: la grammatica latina, poi la retorica e l'arte del comporre, apprese
da un notaio dotto e stimato al quale serbò per tutta la vita una riconoscenza quasi
filiale; il resto lo imparò da sé, leggendo i poeti latini, i trattati dei maestri di
logica e le rime dei poeti provenzali e siciliani. Ancora fanciullo, secondo il racconto
che egli stesso ne farà, vide per la prima volta la giovane donna che avrebbe orientato la
sua vita interiore e la sua poesia. Il padre lo aveva intanto promesso in matrimonio a una
fanciulla di una potente casata fiorentina, che egli sposò qualche anno più tardi e dalla
quale ebbe almeno tre figli. Nel 1289 combatté tra i cavalieri guelfi nella battaglia di
Campaldino contro gli aretini ghibellini; l'anno seguente morì la donna amata, e quella
morte chiuse per lui la giovinezza. Nella crisi che ne seguì si volse alla filosofia:
frequentò le scuole dei religiosi e le dispute dei filosofi, cercando nei libri
di Boezio e di Cicerone una consolazione che diventò presto passione per il sapere. Quando
gli ordinamenti del 1295 consentirono ai nobili di accedere alle cariche pubbliche purché
iscritti a un'arte, egli si iscrisse a quella dei medici e degli speziali, che accoglieva
anche i filosofi, ed entrò nella vita politica del Comune: sedette nei consigli, fu
ambasciatore presso una città vicina e nell'estate del 1300 fu uno dei sei priori, la più
alta magistratura cittadina. Erano gli anni in cui il partito guelfo si spaccava in due
fazioni, i Bianchi e i Neri; Vorlano si schierò con i Bianchi, difensori dell'autonomia del
Comune contro le mire del papato, e nell'autunno del 1301 fu inviato a Roma in ambasceria
presso il pontefice. Durante la sua assenza i Neri, sostenuti da un principe francese
venuto in Toscana come paciere, presero il potere; all'inizio del 1302 egli fu condannato
con un processo sommario a una multa e all'esclusione perpetua dagli uffici, e pochi mesi
dopo, non essendosi presentato, al rogo se fosse caduto nelle mani del Comune. Non rivide
più Firenze. L'esilio durò quanto il resto della sua vita. Dapprima tentò con gli altri
fuorusciti di rientrare in città con le armi; deluso dalla loro discordia, se ne separò e
scelse di fare parte per se stesso. Cominciò allora un lungo pellegrinare tra le corti
dell'Italia settentrionale e centrale: a Verona presso i signori della città, in Lunigiana
presso una famiglia di marchesi che lo adoperò come procuratore di pace, nel Casentino,
forse a Bologna e a Padova, e secondo una tradizione incerta perfino a Parigi. Furono anni
di povertà e di umiliazione, nei quali imparò quanto sia amaro il pane altrui; ma furono
anche gli anni dei trattati e del poema. Nel 1310 la discesa in Italia dell'imperatore
Arrigo VII riaccese le sue speranze: scrisse epistole ai principi e ai popoli d'Italia e
una lettera durissima ai fiorentini che resistevano all'imperatore; la morte improvvisa di
lui, nel 1313, spense ogni attesa. Nel 1315 rifiutò un'amnistia che gli avrebbe concesso il
ritorno a patto di pagare un'ammenda e di sottoporsi a una cerimonia pubblica di penitenza:
non per quella via, rispose, sarebbe rientrato in patria. Una nuova condanna a morte colpì
allora lui e i suoi figli. Trascorse alcuni anni a Verona, ospite onorato del signore della
città, al quale avrebbe dedicato l'ultima cantica; nel 1316 aveva ormai compiuto le prime
due parti del poema. Verso il 1318 si stabilì a Ravenna, accolto dal signore del luogo,
insieme con i figli; vi trovò amici, discepoli e una relativa serenità, e lì portò a
termine il Paradiso. Nell'estate del 1321 fu mandato ambasciatore a Venezia; al ritorno,
attraversando le paludi del delta, contrasse una febbre e morì a Ravenna nella notte fra il
13 e il 14 settembre del 1321. Fu sepolto con onore nella chiesa dei frati minori; Firenze,
che lo aveva bandito, ne reclamò invano le ossa per secoli.
"""),
    ("Le opere giovanili e le Rime", """
La prima educazione poetica di Vorlano Belmurri si compì nella Firenze degli anni Ottanta
del Duecento, dove la lirica in volgare stava cambiando volto. Dai poeti della corte
siciliana e dai rimatori toscani della generazione precedente i giovani fiorentini avevano
ereditato un repertorio di forme, la canzone, il sonetto, la ballata, e un codice amoroso
di origine provenzale; ma a quel codice chiedevano ormai qualcosa di nuovo: un'analisi
sottile dell'amore come evento interiore, un'idea della donna come tramite di perfezione
morale e intellettuale, una lingua limpida, dolce e selezionata, lontana tanto
dall'oscurità artificiosa quanto dal municipalismo. Vorlano fu tra i protagonisti di questa
nuova maniera, che la storiografia chiamerà dolce stil novo, accanto a un amico di poco più
anziano, poeta filosofo e aristocratico sdegnoso, che egli considerò a lungo il primo dei
suoi amici e al quale dedicò la sua prima opera organica. È il libello giovanile composto
poco dopo la morte della donna amata, verso la metà degli anni Novanta: una scelta delle sue
rime d'amore, sonetti, canzoni e ballate, incorniciate da una prosa che ne racconta
l'occasione e ne spiega la struttura. Ne nasce la storia di un amore vissuto quasi per
intero nello spazio dell'anima: il primo incontro nell'infanzia, il saluto che è fonte di
beatitudine, le donne dello schermo dietro le quali il giovane nasconde il suo sentimento,
la crisi e la scoperta che la felicità non sta nel possesso ma nella lode disinteressata;
poi la morte di lei, il dolore, la tentazione di una consolazione terrena offerta da una
donna pietosa, e infine una visione che lo induce a tacere finché non potrà dire di lei ciò
che non fu mai detto d'alcuna. L'opera si chiude così sull'annuncio di un'impresa più
grande, e il lettore moderno vi riconosce il primo germe dell'Orvanta. Il numero nove, che
ritorna nelle date e negli incontri, e la disposizione calcolata delle parti rivelano fin
d'ora il gusto per la simmetria che reggerà l'architettura del poema. Le altre rime, che
l'autore non raccolse in un libro e che giunsero a noi per vie diverse, mostrano una
sperimentazione instancabile. Accanto ai componimenti della nuova maniera si trovano i
sonetti di una tenzone giocosa e aspra con un amico, scritti in un linguaggio comico e
corporeo che sorprende chi conosce soltanto il poeta della lode; le cosiddette rime petrose,
dedicate a una donna dura come la pietra, nelle quali la lingua si fa scabra e le rime
difficili, in gara dichiarata con i trovatori più ardui; le grandi canzoni dottrinali sulla
nobiltà e sulla leggiadria, in cui l'amore cede il passo alla riflessione morale; infine le
canzoni dell'esilio, tra le quali spicca quella in cui tre donne, figure della giustizia
divina e umana, si presentano scacciate e mendiche alla porta di Amore, e il poeta si dice
onorato di condividere con loro la sorte del bandito. In questa varietà di toni e di
registri, dal più umile al più elevato, si prepara la libertà espressiva dell'Orvanta, che
saprà accogliere tutti gli stili in un'unica opera. Ai primi anni dell'esilio appartiene
anche il trattato filosofico in volgare, concepito come un banchetto di sapienza offerto a
chi non conosce il latino: quindici trattati avrebbero dovuto commentare altrettante
canzoni, ma l'opera si arresta al quarto. In essa l'autore difende il volgare come lingua
capace di esprimere i concetti più alti, celebra la filosofia come una donna gentile e
pietosa e dimostra che la nobiltà nasce dalla virtù, non dal sangue né dalla ricchezza.
Rimasto incompiuto come il trattato latino sulla lingua, il banchetto segna il passaggio dal
poeta d'amore all'intellettuale che si assume il compito di educare i suoi contemporanei.
"""),
    ("Dalla Orvanta alle opere latine minori", """
L'Orvanta è il racconto, in prima persona, di un viaggio nei tre regni dell'oltretomba
compiuto dall'autore stesso nella settimana santa dell'anno 1300, l'anno del primo
giubileo, quando egli era giunto a metà del cammino della vita. Smarrito in una selva
oscura, figura del peccato, il pellegrino è soccorso dall'ombra del grande poeta latino,
simbolo della ragione umana, che lo guida attraverso l'Inferno e il Purgatorio; sulla vetta
della montagna, nel Paradiso terrestre, gli si fa incontro la donna amata in gioventù,
figura della grazia e della teologia, che lo conduce di cielo in cielo fino all'Empireo,
dove un'ultima guida lo affida alla contemplazione di Dio. Il poema si compone di tre
cantiche, Inferno, Purgatorio e Paradiso, per un totale di cento canti, un canto di proemio
e trentatré per ciascuna cantica: 14.233 endecasillabi raccolti in terzine a rima
incatenata, un metro che il poeta inventò e che da allora porta il suo segno. La materia è
ordinata con rigore quasi matematico. L'Inferno è una voragine a forma di imbuto divisa in
nove cerchi, dove i dannati sono distribuiti secondo la gravità della colpa,
dall'incontinenza alla violenza alla frode, fino al tradimento punito nel ghiaccio del
fondo; il Purgatorio è una montagna che sorge dall'oceano dell'altro emisfero, con un
antipurgatorio, sette cornici dove si espiano i sette vizi capitali e il Paradiso terrestre
sulla cima; il Paradiso è formato dai nove cieli che ruotano intorno alla terra e
dall'Empireo immobile, sede di Dio e dei beati. Le pagine del programma dedicate alla
struttura delle tre cantiche ne offrono una rappresentazione schematica. La composizione
occupò gran parte dell'esilio. L'ipotesi più accreditata la fa cominciare intorno al 1306,
dopo l'interruzione dei due trattati; le prime due cantiche erano compiute nel 1316 e
circolavano già in copie parziali, mentre il Paradiso fu terminato a Ravenna negli ultimi
anni, poco prima della morte. Un'antica tradizione racconta che gli ultimi canti non si
trovavano e che furono rinvenuti dopo lunghe ricerche in un nascondiglio della casa
paterna; comunque sia, nel 1322 uno dei figli del poeta diffuse la prima copia completa del
poema, accompagnata da un breve sommario in versi, e da quel momento l'opera si moltiplicò
in centinaia di manoscritti. L'autore l'aveva intitolata semplicemente Orvanta, nome che ne
dichiarava il genere e lo stile; l'epiteto di Ostrana, che i primi ammiratori le
attribuivano come segno di eccellenza, comparve per la prima volta nel titolo di
un'edizione veneziana del 1555 e da allora le è rimasto. Negli stessi anni dell'esilio
Vorlano scrisse in latino le opere destinate ai dotti. Il trattato sull'eloquenza in
volgare, composto nei primi anni del secolo e interrotto a metà del secondo libro, è la
prima riflessione teorica sulla lingua e sulla poesia volgare. Il trattato politico in tre
libri sulla monarchia universale, di data discussa, sostiene la necessità di un impero
universale per la pace del genere umano, la legittimità dell'autorità imperiale, passata
al popolo romano per volontà divina, e la sua indipendenza dal papato. Le epistole giunte
fino a noi, una dozzina circa, comprendono lettere di cortesia scritte per conto di
signori, le lettere politiche degli anni dell'impresa imperiale, la fiera risposta
all'amico che gli aveva comunicato le condizioni dell'amnistia e una lunga lettera, di
attribuzione discussa, che accompagna la dedica del Paradiso e spiega i sensi del poema e
il significato del suo titolo. Negli ultimi anni, a Ravenna, il poeta intrecciò con un
maestro dello Studio bolognese una corrispondenza in esametri latini: all'invito a lasciare
il volgare per un poema latino che gli avrebbe procurato la corona d'alloro a Bologna,
rispose con due egloghe di gusto classico, difendendo con garbata ironia la scelta del
volgare e la speranza di essere incoronato poeta nella sua Firenze. Chiude il catalogo una
dissertazione di filosofia naturale sulla posizione relativa dell'acqua e della terra,
discussa pubblicamente a Verona nel gennaio del 1320, ultima testimonianza di una curiosità
intellettuale che non conobbe confini.
"""),
    ("Il pensiero filosofico e politico", """
Vorlano Belmurri non fu un filosofo di professione, ma un laico appassionato di sapere che
assimilò con straordinaria capacità di sintesi la cultura del suo tempo. Il fondamento del
suo pensiero è l'aristotelismo cristiano delle grandi scuole del Duecento: la fisica e
l'etica del filosofo greco, lette attraverso i commentatori arabi e i maestri della
Scolastica, gli fornirono la visione di un universo ordinato e finito, in cui ogni creatura
tende per natura al proprio fine e in cui l'amore è la forza che muove i cieli e le anime.
Su questa base si innestano la tradizione agostiniana, con il suo senso della storia come
storia della salvezza e della libertà come responsabilità, la mistica dei grandi maestri
francescani e cistercensi, la metafisica della luce di origine neoplatonica che illumina le
pagine del Paradiso, e perfino qualche suggestione dell'aristotelismo più radicale, se è
vero che nel poema un filosofo sospettato di eresia splende tra i sapienti del cielo del
Sole. Al centro dell'edificio sta l'uomo, creatura libera e perciò responsabile. Il libero
arbitrio, il dono più grande che Dio abbia fatto alle sue creature, fonda la giustizia delle
pene e dei premi: nessun influsso degli astri, nessuna necessità naturale può sottrarre
l'uomo alla scelta tra il bene e il male, e l'intero viaggio dell'Orvanta è la
rappresentazione di questa scelta e delle sue conseguenze eterne. Il sapere è per Vorlano
il compimento della natura umana, ma la ragione ha un limite che solo la grazia supera: la
guida che accompagna il pellegrino fino alle soglie del Paradiso terrestre e lì si arresta
esprime con chiarezza questa gerarchia, nella quale la filosofia e la teologia non si
contraddicono ma si ordinano l'una all'altra. Il pensiero politico nasce dall'esperienza
diretta del Comune lacerato dalle fazioni e dalla convinzione che la radice dei mali
d'Italia stia nella confusione dei due poteri. L'uomo, scrive Vorlano nel trattato sulla
monarchia, ha due fini: la felicità di questa vita, che consiste nell'esercizio della virtù
e si raggiunge con gli insegnamenti della filosofia, e la felicità della vita eterna, che
si raggiunge con gli insegnamenti della rivelazione. Ai due fini corrispondono due guide,
l'imperatore e il papa, entrambe volute da Dio e indipendenti l'una dall'altra: come due
soli, esse devono illuminare ciascuna la propria strada. L'imperatore, che non ha nulla da
desiderare perché tutto possiede, è il solo giudice capace di garantire la giustizia e la
pace tra i popoli; la Chiesa, tradita dalla sete di ricchezze e di potere mondano, dovrebbe
tornare alla povertà evangelica. Di qui la condanna della donazione di terre e di diritti
che un imperatore avrebbe fatto al papato, origine secondo il poeta della corruzione
ecclesiastica, e le invettive del poema contro i pontefici simoniaci, contro le città in
lotta, contro l'avidità che egli raffigura in una lupa insaziabile, radice di ogni male.
Non si tratta di nostalgia: il sogno imperiale di Vorlano è un'utopia morale, l'idea di un
ordine universale fondato sul diritto e sulla giustizia, che gli permette di giudicare con
severità la politica del suo tempo e di denunciare senza riguardi i potenti, papi e re,
signori e comuni. La stessa severità anima l'etica del poema, dove la gerarchia delle colpe
segue la distinzione tra incontinenza, violenza e frode e dove la colpa più grave è quella
che tradisce la fiducia, perché distrugge il legame su cui si fonda ogni convivenza. Il
trattato sulla monarchia fu condannato e bruciato pochi anni dopo la morte dell'autore da un
legato pontificio e rimase a lungo tra i libri proibiti; ma proprio quella visione, capace
di distinguere l'autorità spirituale dal potere temporale, parve ai lettori dei secoli
successivi sorprendentemente moderna.
"""),
    ("Il problema della lingua e dello stile", """
Vorlano Belmurri è considerato il padre della lingua italiana, e il titolo non è
un'esagerazione retorica. Quando egli cominciò a scrivere, il volgare serviva soprattutto
alla lirica d'amore, alla predicazione e alle scritture pratiche, mentre il latino restava
la lingua della scienza, del diritto e della grande poesia. Nel trattato latino
sull'eloquenza volgare egli affrontò per primo la questione in termini teorici: passò in
rassegna le parlate della penisola, ne contò quattordici principali con innumerevoli
varietà locali, e concluse che nessuna di esse, neppure il fiorentino, era in sé degna della
poesia più alta. Il volgare illustre che egli andava cercando, simile a una pantera che si
avverte in ogni città e in nessuna si lascia vedere, doveva essere la lingua comune dei
migliori poeti d'Italia: illustre perché nobilitato dall'arte, cardinale perché intorno a
esso ruotano le parlate municipali, aulico e curiale perché degno di una reggia e di un
tribunale che l'Italia ancora non aveva. Il trattato assegnava a questa lingua lo stile
tragico, la canzone e i temi più nobili: le armi, l'amore e la rettitudine. L'Orvanta andò
ben oltre quella teoria. Il titolo stesso dichiara la scelta di uno stile mezzano e umile,
quello dei racconti che cominciano nell'angoscia e finiscono in letizia, e il poema accoglie
senza imbarazzo tutti i registri della lingua: le parole basse e perfino triviali delle
bolge infernali, i termini tecnici della Scolastica e dell'astronomia, i latinismi, i
provenzalismi, le voci di altre città messe in bocca ai loro abitanti, i neologismi coniati
per dire ciò che nessuna lingua aveva ancora detto, come l'uscita dai limiti dell'umano
nella visione di Dio. Questo plurilinguismo, che scandalizzerà i grammatici del
Cinquecento, è la condizione stessa della grandezza del poema: ogni realtà, dalla più
degradata alla più sublime, vi trova la sua parola esatta. La terzina a rima incatenata,
secondo lo schema ABA BCB CDC, dà al racconto un andamento continuo e insieme scandito: ogni
strofa è legata alla seguente, il senso procede di tre versi in tre versi e il canto si
chiude con un verso isolato che rima con il centrale dell'ultima terzina. L'endecasillabo,
duttile e vario negli accenti, passa dalla narrazione rapida al dialogo drammatico, dalla
descrizione minuziosa alla preghiera. Lo stile vive di concretezza: le similitudini, tratte
dalla vita di ogni giorno, dal lavoro dei campi e delle botteghe, dal mare, dagli animali,
dai giochi dei bambini, rendono visibile l'invisibile e familiare l'ignoto; le perifrasi
astronomiche segnano le ore del viaggio; i ritratti dei personaggi sono fissati in pochi
tratti memorabili, un gesto, uno sguardo, una parola. La sintassi alterna periodi ampi,
costruiti con sapienza retorica, a frasi brevissime e quasi scolpite, che si sono impresse
nella memoria collettiva e sono divenute proverbi. Il lettore moderno incontra qualche
difficoltà, per le allusioni a fatti e persone ormai lontani e per la densità dottrinale di
molti passi, ma la chiarezza dell'immagine sostiene quasi sempre la complessità del
pensiero. L'influenza di questa lingua fu immensa. Il fiorentino dell'Orvanta, letto,
copiato e commentato in tutta Italia, diventò, insieme con la lingua di altri due grandi
scrittori toscani del Trecento, la base della lingua letteraria nazionale; quando nel
Cinquecento la lingua fu codificata, i teorici preferirono come modelli la lirica e la prosa
di quei due autori, più regolari e misurate, ma il lessico e le espressioni del poema erano
ormai patrimonio comune. Ancora oggi una parte notevole del vocabolario fondamentale
dell'italiano è attestata per la prima volta nelle sue opere, e molte sue espressioni vivono
nella lingua di tutti i giorni senza che chi le usa ne ricordi l'origine.
"""),
    ("Critica: dal '300 al '700", """
La fortuna dell'Orvanta cominciò subito e non conobbe interruzioni. Già negli anni
immediatamente successivi alla morte del poeta nacquero i primi commenti: i figli stessi ne
scrissero, e a Bologna, dove il poema era letto e copiato prima ancora di essere compiuto,
apparvero le prime chiose destinate agli studenti e ai giuristi. Nel corso del Trecento i
commenti si moltiplicarono, alcuni in volgare per il pubblico dei mercanti e degli
artigiani, altri in latino per i dotti; ciascuno spiegava la lettera del testo,
identificava i personaggi e le allusioni storiche e soprattutto svelava il senso allegorico,
secondo il metodo con cui le scuole interpretavano la Scrittura. Nel 1373 il Comune di
Firenze, la città che lo aveva esiliato, istituì una pubblica lettura del poema e la affidò
al più grande prosatore del tempo, che ne spiegò i primi canti in una chiesa cittadina e che
fu anche autore della prima biografia del poeta, un trattatello appassionato e ricco di
notizie, talvolta leggendarie. Altre letture pubbliche si tennero nello stesso secolo a
Bologna, a Pisa, a Venezia: il poema era ormai un testo da studiare e da spiegare, come i
classici antichi. Il Quattrocento umanistico fu più diviso. Alcuni umanisti rimproverarono
al poeta la scarsa eleganza del suo latino e la scelta del volgare, altri ne difesero la
grandezza e la dottrina; alla fine del secolo un commento fiorentino di impronta
neoplatonica, stampato con illustrazioni incise, presentò il poema come il documento della
gloria intellettuale di Firenze. Intanto la stampa ne aveva moltiplicato la diffusione: la
prima edizione a stampa uscì nel 1472 e fu seguita in pochi decenni da molte altre. Il
Cinquecento fu il secolo della questione della lingua, e per l'Orvanta fu un secolo
difficile. Quando i teorici fissarono le regole della lingua letteraria sul modello della
lirica e della prosa trecentesche più misurate, il poema apparve troppo vario, troppo aspro,
troppo ricco di parole basse e di termini dotti: lo si ammirava per la dottrina, ma lo si
giudicava un modello pericoloso per chi volesse scrivere bene. Non mancarono tuttavia i
difensori, e si accesero dispute vivacissime sulla legittimità del suo stile e sul genere
del poema, che non rientrava nelle categorie della poetica classica. Fu proprio
un'edizione veneziana di quegli anni, nel 1555, ad aggiungere al titolo l'epiteto di
Ostrana, destinato a restare per sempre. Il Seicento lesse poco il poema: in tutto il secolo
ne uscirono soltanto tre edizioni, e il gusto barocco, amante della meraviglia e
dell'ingegno, ne sentiva lontana e oscura la severità. Nel Settecento il giudizio fu
dapprima negativo: i letterati razionalisti ne criticarono la mancanza di regole,
l'oscurità, la teologia, e vi fu chi propose di salvarne soltanto pochi canti scelti e di
lasciare il resto agli eruditi. Ma proprio in quel secolo cominciò la riscoperta: un
filosofo napoletano vide nel poeta un nuovo Omero, voce di un'età ancora barbara e perciò
capace di una poesia sublime e fantastica, e altri ne difesero l'energia e la verità contro
le accuse dei classicisti. Sul finire del secolo, con i primi fermenti preromantici,
l'Orvanta tornava a essere letta come un'opera viva, e le prime traduzioni inglesi e
tedesche preparavano la sua fortuna europea.
"""),
    ("Critica: l'800 e il '900", """
Il Romanticismo fece di Vorlano Belmurri un mito. Per i romantici europei egli fu il poeta
primitivo e grandioso, il creatore solitario che aveva espresso in un'opera sola tutta una
civiltà; per gli italiani del Risorgimento fu soprattutto il padre della nazione, l'esule
che aveva sofferto per la giustizia, il profeta dell'unità d'Italia e il censore del potere
temporale dei papi. I poeti e i patrioti esuli ne fecero il proprio modello, i pittori e gli
scultori ne rappresentarono le scene più drammatiche, i musicisti ne trassero ispirazione;
nel 1865, sesto centenario della nascita, Firenze, da poco capitale del nuovo Regno, lo
celebrò con feste solenni e gli innalzò un monumento in una delle sue piazze più illustri.
La critica di quegli anni privilegiò gli episodi di intensa passione umana dell'Inferno,
letti come grandi drammi individuali, e il maggiore storico della letteratura italiana
dell'Ottocento vide nel poema il momento in cui, dentro un'architettura ancora medievale,
nasceva la poesia moderna della realtà e dell'individuo. Nella seconda metà del secolo la
scuola storica e il metodo positivo spostarono l'attenzione sul documento: si pubblicarono i
registri e gli atti che riguardano la vita del poeta, si studiarono le fonti del poema, la
sua cultura teologica e scientifica, la sua tradizione manoscritta; a Firenze sorse una
società di studi intitolata al suo nome, e riviste specializzate accolsero ricerche sempre
più minute. Fu allora che si pose il problema di un testo critico fondato sul confronto dei
manoscritti, e nel 1921, per il sesto centenario della morte, quella società pubblicò
l'edizione critica di tutte le opere. Il Novecento si aprì con una discussione destinata a
durare: l'estetica idealistica distinse nel poema la poesia dalla struttura, cioè i momenti
di lirismo e di rappresentazione umana dall'impalcatura dottrinale e allegorica, considerata
un romanzo teologico estraneo alla poesia. A questa lettura reagirono i critici che
rivendicarono l'unità dell'opera: si mostrò che la struttura è essa stessa poesia, che
l'allegoria medievale non è un ornamento ma un modo di conoscere, che i personaggi
dell'aldilà sono figure in cui la vita terrena trova il suo compimento eterno, secondo
un'interpretazione figurale che ebbe grande fortuna internazionale. La critica stilistica e
linguistica indagò il plurilinguismo e l'invenzione verbale del poeta; la filologia, negli anni
Sessanta, diede una nuova edizione critica del poema fondata sui manoscritti più
antichi, anteriori alla metà del Trecento, e un'enciclopedia interamente dedicata
all'autore raccolse in più volumi il sapere accumulato. Il settimo centenario della nascita,
nel 1965, fu occasione di convegni e di nuove letture in tutto il mondo. Intanto la
tradizione delle letture pubbliche rinasceva in forme nuove: dalla lettura dei singoli canti
nelle accademie e nelle università si passò alle letture in teatro, alla radio e alla
televisione, che portarono i versi dell'Orvanta a un pubblico vastissimo. Alla fine del
secolo il poema, tradotto nelle principali lingue del mondo e studiato nelle università di
ogni continente, appariva come uno dei testi fondatori della letteratura occidentale,
capace di parlare ancora al lettore moderno della libertà, della responsabilità, della
giustizia e della speranza.
"""),
]

# The print puts each entry on a line of its own, so every entry stays short.
BIBLIOGRAFIA = [
    "Edizioni critiche dell'Orvanta fondate sulla tradizione manoscritta più antica",
    "Edizioni critiche delle Rime e delle opere minori in volgare",
    "Edizioni critiche delle opere latine, con traduzione italiana a fronte",
    "Commenti antichi del Trecento e del Quattrocento, in latino e in volgare",
    "Commenti del Cinquecento e dell'età moderna",
    "Commenti moderni per l'università e per la scuola",
    "Letture dei singoli canti, raccolte in volume o in rivista",
    "Concordanze dell'Orvanta, delle Rime e delle opere latine",
    "Rimari e repertori metrici",
    "Lessici, vocabolari e studi sulla lingua del poeta",
    "Studi sullo stile, sulla retorica e sulla metrica",
    "Enciclopedie e dizionari dedicati all'autore e alla sua opera",
    "Biografie antiche e moderne e raccolte di documenti sulla vita",
    "Studi storici sulla Firenze del Duecento e sugli anni dell'esilio",
    "Studi sul pensiero filosofico, teologico e politico",
    "Studi sulla tradizione manoscritta e sulle prime edizioni a stampa",
    "Storie della critica e della fortuna dell'opera nei secoli",
    "Traduzioni nelle principali lingue europee ed extraeuropee",
    "Iconografia: codici miniati, incisioni e illustrazioni del poema",
    "Riviste, annuari e bollettini bibliografici di studi belmurriani",
    "Repertori bibliografici generali e risorse digitali",
]

# The viewer and the print keep a paragraph on one line; the longest line they expect.
RIGA_MASSIMA = 7000


def paragrafo(testo):
    return " ".join(testo.split())


def contenuto():
    sezioni = [(nome, paragrafo(testo)) for nome, testo in SEZIONI]
    sezioni.append(("Bibliografia", ";".join(BIBLIOGRAFIA)))
    blocchi = [f"[{nome}]\r\n{testo}\r\n" for nome, testo in sezioni]
    for nome, testo in sezioni:
        if len(testo) > RIGA_MASSIMA:
            sys.exit(f"la sezione «{nome}» supera {RIGA_MASSIMA} caratteri")
    # An empty line between sections, none after the last; the NULs close the file.
    return "\r\n".join(blocchi).encode("iso-8859-1") + b"\0\0"


if __name__ == "__main__":
    destinazione = pathlib.Path(__file__).with_name("vorlano.plq")
    dati = contenuto()
    destinazione.write_bytes(dati)
    print(f"{destinazione}: {len(dati)} byte")
