<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (コピー)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>アクションを追加</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>アクションを複製</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>アクションを削除</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>アクション名</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>例: LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>ステップを定義します (ref + args + when)。</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ ステップ</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>JSON をインポート...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>JSON をエクスポート...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>インターフェースを更新</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>ウィジェットを再スキャン</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>選択したオブジェクトのシグナル</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>シグナル (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>生データ</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>選択からワークフロー (シグナル) を作成</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>シグナル</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>ソースデバイス / パケット / キー</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>選択したキーからワークフロー (ブリッジ) を作成</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>timerName</source>
        <translation>timerName</translation>
    </message>
    <message>
        <source>periodMs</source>
        <translation>periodMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Timer)</source>
        <translation>ワークフロー (タイマー) を作成</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動時</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>ワークフロー (起動時) を作成</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>ワークフロー</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>objectName</source>
        <translation>objectName</translation>
    </message>
    <message>
        <source>signalName</source>
        <translation>signalName</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>deviceId</source>
        <translation>deviceId</translation>
    </message>
    <message>
        <source>packetId</source>
        <translation>packetId</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>Condition (optionnelle)</source>
        <translation>条件 (任意)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>呼び出しのエッジを有効にする (ブリッジ)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>transform(...) 式を有効にする</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>値/式</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>追加情報</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>アクションを追加</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>アクションを削除</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>ActionManager JSON プレビュー</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>JSON を保存</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>JSON をエクスポート</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>書き込めません: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>JSON を開く</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>JSON をインポート</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>無効なファイル: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>利用可能なアクション</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>アクションをクリックしてから、ボタンを押してください。</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>アクションなし</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>「%1」を割り当てるボタンを押してください。</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>マッピングを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>when</source>
        <translation>タイミング</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>アクションを選択</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;既定&gt;</translation>
    </message>
</context>
<context>
    <name>ActionToolBox</name>
    <message>
        <source>ActionToolBox</source>
        <translation>ActionToolBox</translation>
    </message>
</context>
<context>
    <name>AdminApprovalDialog</name>
    <message>
        <source>Confirmation administrateur</source>
        <translation>管理者の確認</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Dev または Admin アカウントは管理者の確認が必要です。</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>管理者のユーザー名</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>管理者のパスワード</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AlgoManagerTabs</name>
    <message>
        <source>%1 · %2/%3</source>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Presets ▾</source>
        <translation>プリセット ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>設定をデバイスに保存 (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>プリセットとして保存…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>デバイスから再読み込み</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>プリセットフォルダーを開く</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>プリセット名</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>プリセット名:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>置き換えますか?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>プリセット「%1」は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>プリセットを保存できませんでした。</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>プリセットを削除できませんでした。</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>ログイン応答が無効です</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>ユニットに接続中...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>接続に失敗しました: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>セッションの有効期限が切れました。</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>このプラットフォーム用のパッケージはありません。</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>パッケージを拒否しました: マニフェストに SHA-256 ダイジェストがありません。</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>パッケージをダウンロード中...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>%1 を作成できません</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>ダウンロード: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>パッケージがマニフェストの示すサイズ (%1 バイト) を超えています</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>ローカルの書き込みエラー。</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1 バイトを受信しましたが、マニフェストでは %2 バイトです</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>SHA-256 ダイジェストがマニフェストと一致しません</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>接続を利用できません。</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>ユニットへアップロード中...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>アップロード: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>アップロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>署名を確認中...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>署名が無効です: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>インストール中...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>インストールに失敗しました。</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>完了。</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Ferrolt を更新</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>ユニット: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>対象バージョン: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  接続</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  ダウンロード</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  アップロード</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  検証</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  インストール</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>インストール成功</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>アップロード中</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>検証する</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>インストールする</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>%1 秒間データを受信していません</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>パッケージが %1 バイトを超えており、マニフェストにサイズがありません</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 o</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>ConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>設定パネル:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>地図の設定</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Page_Name</source>
        <translation>Page_Name</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>No camera found</source>
        <translation>カメラが見つかりません</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>録画モードが有効になっていません。
設定でローカル録画または Ferrolt 録画を有効にしてください。</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>最新のリモート</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>デバイスが選択されていません</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>メディアへ -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>ログインに失敗しました: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>セッションの有効期限が切れました</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>メディアが見つかりません</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>メディアを保存</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>選択したメディアを削除しますか?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>ページの画像を取得できませんでした。</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>録画する映像がありません。カメラに映像が表示されてから、もう一度録画を開始してください。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>フォルダー %1 を作成できません。ディスクが接続され書き込み可能であることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>映像 %1 にはまだ画像がないため、録画されません。カメラが配信していることを確認して、もう一度録画を開始してください。</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>EO</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Mo/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>赤外線カメラ</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>ピクチャー・イン・ピクチャー</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>ジョイスティック</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gimball</source>
        <translation>ジンバル</translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation>ドリフト除去</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>強制</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>ズーム連動</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>レーザーポインター</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>レーザーを準備</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>発射</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>レーザー測距儀</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>測定の種類</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>昼間カメラ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>ズーム変更時</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>ワイドダイナミック</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>ICR フィルター</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>夜間カメラ</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>NUC の種類</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>ホワイトホット</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>ブラックホット</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>カスタムパレット</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>映像処理</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>安定化</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>昼間</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜間</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>ナビゲーション設定</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>ナビゲーションモード: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  その他</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>レーザー照射</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>パルスコード:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>+10s</source>
        <translation>+10s</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>発射</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>ジョイスティック</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>パン速度</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>チルト速度</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>操作を反転</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>追尾</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>BBox の幅</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>BBox の高さ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>Ferrolt 上</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC 赤外線レンズ + ジンバル</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC 赤外線レンズ</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC ジンバル</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation>自動 1 Hz</translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation>自動 4 Hz</translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation>自動 10 Hz</translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation>自動 20 Hz</translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation>発射 15s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>発射 25s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>発射 35s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>発射 50s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>制御設定を %1 に保存できませんでした。ディスクの空き容量を確保するか、ファイルを書き込み可能にしてください。値はコントロールに残り、次の変更時に保存されます。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>ログファイルを選択</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>テキストファイル (*.txt);;すべて (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>デバッグコンソール - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>カテゴリを絞り込む...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>すべて有効にする</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>すべて無効にする</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>自動スクロール</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>ログファイルのパス</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/セッション</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP ポートが使用中です</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>UDP ポート %1 は次のプロセスが使用中です:
%2

これらのプロセスを終了して、もう一度試しますか?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>選択したデバイスの IP アドレスが見つかりません。</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>更新マニフェストはまだ利用できません。</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>互換性のある更新パッケージが見つかりません。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>ネットワーク参加</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>デバイスのアドレス %1 は IPv4 アドレスではないため、そのネットワークに参加できません。</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - 設定</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>このファイルを削除</translation>
    </message>
</context>
<context>
    <name>FerroltConfig</name>
    <message>
        <source>Ferrolt</source>
        <translation>Ferrolt</translation>
    </message>
</context>
<context>
    <name>Gamepad::ActionToolBox</name>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;既定&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;名前なし&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>コントロールなし</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>インターフェース: 接続済み</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>インターフェース: 接続中</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>インターフェース: 切断</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>設定を読み込めません: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>設定の形式を認識できません。</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>新しいゲームパッド</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>ゲームパッド名:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>ゲームパッドの画像を選択</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>関連付け</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>このゲームパッドは既に別のプロファイルに関連付けられています。</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>新しい名前:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>meta.json を書き込めません: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>新しい画像を選択</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>新規…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>名前の変更…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>画像を変更…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>すべて関連付け済み</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>現在接続されているゲームパッドはすべて、既にプロファイルに関連付けられています。</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>「%1」は既に別のプロファイルに関連付けられています。</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>ゲームパッドの関連付け</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>接続されているゲームパッドはすべて関連付け済みです。
ゲームパッドなしでプロファイルを作成し、後で関連付けることができます。</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>関連付けるゲームパッドを選択:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>トリガーを検出しました</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>このトリガーは軸 (%1) とボタン (%2) を送信します。
どちらを使用しますか?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>軸を使用 (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>ボタンを使用 (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>「%1」に記憶する</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>既定の設定を書き込めません: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>割り当てを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (コピー)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>設定をコピーできません。</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>割り当てをコピーできませんでした: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>割り当てを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>meta.json を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>%1 への書き込みが不完全です</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>オブジェクトではありません</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>%1 の JSON が無効です (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>画像 %1 を %2 にコピーできません</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>画像 %1 を書き込めませんでした (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>画像
なし</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>オーバーレイが空です。</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>PNG スナップショット…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>PNG スナップショット (すべて)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>このプロファイルはゲームパッドに関連付けられています。コピーと貼り付けは、関連付けのないプロファイルでのみ使用できます。</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>ゲームパッドをエクスポート</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Talvek 設定 (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>エクスポートに失敗しました: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>ゲームパッドをインポート</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Talvek 設定 (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>このファイルはゲームパッドに関連付けられています。貼り付けとインポートは、関連付けのないプロファイルでのみ可能です。</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>このファイルをインポートできません。</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>このプロファイルは「%1」に関連付けられています。コピーと貼り付けは、関連付けのないプロファイル専用です。</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>クリップボードに有効な Talvek 設定がありません。</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>クリップボードに Talvek 設定が見つかりません。</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>このプロファイルはゲームパッドに関連付けられています。貼り付けは、関連付けのないプロファイルでのみ可能です。</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>データからゲームパッドを作成できません。</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>PNG スナップショットをエクスポート</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>PNG スナップショット</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>スナップショットを作成できません: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>PNG の保存に失敗しました: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>出力フォルダーが空です。</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>現在の設定を保存できません。</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>スナップショットの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>PNG スナップショット</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>スナップショットを作成できません。</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>作成したスナップショット: %1
エラー:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>作成したスナップショット: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>クリップボードのデータが無効です (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>クリップボードの種類が想定外です。</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>インポートしたゲームパッド</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>PNG の保存に失敗しました</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>画像の書き込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>overlay.json の書き込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>meta.json の書き込みに失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>住所が見つかりません</translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation>ゲームパッド</translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation>ディスクがいっぱいです: 録画 %1 は停止しました。</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>録画 %1 が停止しました: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>プログラムを単一インスタンスに保つロックをそこに作成できません。
起動を取り消しました。</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 は既に実行中です</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>%1 の別のインスタンスが実行中です。
それを終了して、このインスタンスを起動しますか?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>別のインスタンスを終了できません。
起動を取り消しました。</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>ここにマーカーを追加</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>関数を読み込む (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>割り当て JSON をエクスポート...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>関数を読み込む (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>関数</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>%1 に &apos;ref&apos; 配列が見つかりません</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>%1 個の関数を読み込みました</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>割り当て JSON をエクスポート</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>割り当てをエクスポート</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>%1 を読み取れませんでした: %2 として保管しています。</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>割り当てを %1 にエクスポートしました</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>新しいキー…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>値 (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>自由プロパティ</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>新しい項目</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>キー: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>項目 %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>デバイスファイル %1 を読み取れません: %2 として退避し、一覧は空の状態で開始します。</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>デバイスファイル %1 を読み取れず、退避もできませんでした: 一覧は空の状態で開始します。</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>デバイス一覧を保存できませんでした: %1

保存できない間は、変更 (削除したデバイス、名前、選択) はプログラムを閉じると失われます。</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>ゲームパッド一覧</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>ゲームパッドファイル %1 を読み取れません: %2 として退避し、一覧は空の状態で開始します。</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>ゲームパッドファイル %1 を読み取れず、退避もできませんでした: 一覧は空の状態で開始します。</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>行を追加</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>選択を削除</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>新しい項目</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>ラベル:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>フォルダー %1 は読み取り専用です。</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>フォルダー %1 へのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>フォルダー %1 のディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>ファイル %1 を作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>アカウント登録</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Basculer plein écran</source>
        <translation>全画面表示の切り替え</translation>
    </message>
</context>
<context>
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>割り当て</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>アクションデザイナー</translation>
    </message>
</context>
<context>
    <name>MapCatalogPage</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cartes (Map)</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>URL リンク</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>追加 / 更新</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>オフラインゾーン</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>地図 / ゾーン</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>タイル</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>ゾーン %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>オフラインゾーン</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Import offline map</source>
        <translation>オフライン地図をインポート</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>ズーム %1  ·  %2 ゾーン  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>不明な地図</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>ズーム %1</translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation>X %1-%2  ·  Y %3-%4  ·  ズーム %5</translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation>オフラインゾーン (%1) - %2 タイル - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>選択を削除</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>.pirrak としてエクスポート</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>.pirrak をインポート</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>ズーム z%1 のゾーンをすべて削除</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>ゾーンを .pirrak としてエクスポート</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>.pirrak のエクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>.pirrak ゾーンをインポート</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>インポートしたゾーンはありません</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Pirrak ファイル (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>.pirrak エクスポート: 不足しているタイルをダウンロード中...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>地図 #%1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>ズーム %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>タイル: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>標高: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>標高: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>サイズ: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>ダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>%1 をダウンロード中 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>ダウンロードを開始できませんでした。</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>完了。</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>アップロードが完了しました。</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>メディアエクスプローラー</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>リモートストレージ</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>リモート</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>リモートパス…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>これらの項目を本当に削除しますか?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>新しい名前:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>メディアを保存</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>ダウンロード先フォルダーを選択</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>名前を付けて保存</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>デバイスが選択されていません</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>ログインに失敗しました: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>セッションの有効期限が切れました</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>一時ファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>一時ファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>%1 にダウンロードはありません</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>ネットワーク参加 - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>ネットワーク参加</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>デバイス: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>インターフェース: &lt;不明&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>インターフェース: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗しました: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>%1 という名前のネットワークインターフェースはありません。</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>権限昇格を要求できませんでした。</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>ネットワークツールを起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>オンボードコンピューターのアカウント:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>API メールアドレス</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>API パスワード</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>sudo パスワード</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>ログインが拒否されました: オンボードコンピューターの API メールアドレスとパスワードを入力してください</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>ログインが拒否されました: API メールアドレスとパスワードを確認してください (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>オンボードコンピューターから応答がありません: アドレスとネットワークを確認してください (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>セッションの有効期限が切れました: 再接続中…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>エディターを読み込み中…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>パッケージ:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>変更履歴</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>システム情報:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>インストーラー情報</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>署名:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>.deb パッケージを選択</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>無効なファイル名</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>.deb ファイル名に空白を含めることはできません。
名前を変更してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>パッケージをアップロード中…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ アップロード完了</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 更新があります</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ 既に最新です</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>インストール中...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ インストール成功</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ インストール失敗</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>再接続中…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>セッションの有効期限が切れました</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>ログインが拒否されました: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>アップロードは既に進行中です</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>アップロードを開始できませんでした</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>インストーラーの署名が正しくありません — インストールを中止しました。</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>マジックフレーズが正しくありません — インストールを中止しました。</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>無効な署名</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>インストーラーの署名が正しくありません。
マジックフレーズを知っている場合は、インストールを強制できます。</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>マジックフレーズが必要です</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>続行するにはマジックフレーズを入力してください:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>インストールを取り消しました</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>オンボードコンピューターが受信したパッケージは、送信したものと異なります (サイズまたはダイジェスト)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>プラグイン名</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>検索:</translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>UDP ポート %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>UDP ポートをバインドできません。</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>プロセスの終了が拒否されました。</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>すべてのプロセスを終了できません。UDP ポート %1 はまだ使用中です。</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>UDP ポート %1 はまだ使用中です。</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP ポートが使用中です</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>UPD</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;名前なし&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>映像なし</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: 接続済み</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: 接続中</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: 切断</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>更新があります</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>更新があります: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
現在: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>%1 に更新</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>ネットワーク参加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>ネットワーク: 異なるサブネット</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: UDP バインドに失敗しました</translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation>最小: %1</translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation>最大: %1</translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation>既定: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>%1 の JSON が無効です (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>そこにあったファイルは読み取れず、%1 として退避することもできませんでした。</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>切り離し / 再ドッキング</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>この値はパラメーターの型 (%1) に合わないため、送信されません。</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>値が不完全か範囲外のため、送信されません。</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>値</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>true または false</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>小数</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>バイトのリスト</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>true または false のリスト</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>整数のリスト</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>小数のリスト</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>テキストのリスト</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Cannot join group %1 on the active interfaces.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) failed: %2</translation>
    </message>
    <message>
        <source>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</source>
        <translation>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</source>
        <translation>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH envoi échoué: %1</source>
        <translation>[SSDP] M-SEARCH sending failed: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>6 文字以上 </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Dev</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>アカウント登録</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>アカウントを作成</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>未入力の項目</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>ユーザー名とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>ログインに失敗しました</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>ユーザー名またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>このユーザー名は既に使用されています。</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>パスワードは 6 文字以上にしてください。</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>アカウントの保存中に内部エラーが発生しました。</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>管理者の確認が拒否されました。</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>確認できるアカウントがありません。</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Dev または Admin アカウントを確認できる管理者がいません。</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>アカウントファイルを読み取れませんでした: %1 として退避し、新しいファイルを作成しました。</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>アカウントファイル %1 を読み取れません。</translation>
    </message>
</context>
<context>
    <name>SkelvaneSplashScreen</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>OPERATIONAL OMBRIX SUITE</source>
        <translation>OPERATIONAL OMBRIX SUITE</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>初期化中</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>時刻 (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>プラットフォームの方位 (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>ピッチ (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>ロール (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>センサーの緯度</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>センサーの経度</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>センサーの高度 (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>斜距離 (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>画面中心の緯度</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>画面中心の経度</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>VMTI 目標</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>QLoggingCategory デバッグコンソールを表示します。</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>設定ファイル %1 の一部が読み取れず、コピーもできませんでした: 読み取れない設定は次の変更時に失われます。</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>設定ファイル %1 の一部が読み取れません: コピーを %2 として保存しました。読み取れない設定は既定値に戻ります。</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>%1 のオンボードコンピューターが %n 秒以内に応答しませんでした</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>レーザー準備完了</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>チルト</translation>
    </message>
    <message>
        <source>Dérive détectée</source>
        <translation>ドリフトを検出</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>CPU 負荷</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU 負荷</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>CPU 温度</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>GPU 温度</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>RAM 使用量</translation>
    </message>
    <message>
        <source>VDD_IN</source>
        <translation>VDD_IN</translation>
    </message>
    <message>
        <source>VDD_CPU_GPU_CV</source>
        <translation>VDD_CPU_GPU_CV</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>接続を待機中...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU 平均</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>現在: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>カーソル: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>カーソル: %1 秒</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>ライブに追従</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>現在: %1 秒</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation>IP/CIDR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>無効な IP/CIDR: %1 (192.168.1.10/24 のようなアドレスとプレフィックスが必要です)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>無効なゲートウェイ: %1 (192.168.1.1 のようなアドレスが必要です)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>無効な DNS: %1 (1.1.1.1,8.8.8.8 のようにカンマ区切りのアドレスが必要です)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>接続名が必要です</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>ネットワークの変更はありません</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>ネットワーク設定を適用中...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>ネットワーク情報を読み取れませんでした</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>ネットワーク設定に失敗しました</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>ネットワーク設定を適用しました</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>プライベートデバッグ</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>デバッグパラメーターを待機中...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>プライベートデバッグパラメーターが見つかりません</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>セッションの有効期限が切れました</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>ログインに失敗しました: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>システムログ</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Ferrolt ログ</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>システム負荷</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Corvane ログ</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>ターミナル非表示</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>システムタイムライン</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
</context>
<context>
    <name>TaskCardWidget</name>
    <message>
        <source>Tâche</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>タスク %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>下へ移動</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>ActionManager タスク</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>タスクの種類:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Object.method)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (Qt プロパティ)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Qt オブジェクト</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>メソッド</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>値 (任意)</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>value</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>指定方法</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>ID で指定 (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>名前で指定 (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>タスクのまとまり</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>タスクを追加</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>タスクがありません。
+ をクリックして追加してください。</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>標高タイル %1/%2/%3 がありません</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Mapbox のアクセストークンがありません</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>標高タイル %1/%2/%3 が空です</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>標高タイル %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>標高タイル %1/%2/%3 はタイル画像ではありません</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Tessera プラグインはジオコーディングに対応していません。</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Tessera プラグインはルート検索に対応していません。</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Tessera プラグインは場所検索に対応していません。</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>タイルエンジンを利用できません。</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>不明な地図スタイルです。</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>上流 URL が無効です。</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>タイル URL を解決できません。</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>ネットワーク応答が空です。</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>タイル応答が切り離されました。</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>タイル転送がタイムアウトしました: %1 ms の間データがありません。</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>タイルのデータが空です。</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>タイル転送が停止しました: %1。</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>待ち受けを停止</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>名前の入力を待ち受ける (緑)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>無効にする (灰色)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>有効にする (単独、灰色)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>丸形</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>楕円形</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>名前の変更…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>マーカーの名前を変更</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>名前:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>送信先のペイロードアドレスがありません</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>追従</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>互換性のある更新パッケージが見つかりません。</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>セッションを %1 に保存できませんでした: ディスクがいっぱいか、ファイルが読み取り専用です。次回起動時のセッションは、この変更前のものになります。</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>アカウントファイルは別のプログラムが使用中です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>アカウントを保存できませんでした。</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>アカウントファイル %1 を読み取れず、退避もできませんでした。</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>このユーザー名は既に使用されています。</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>アカウント %1 はアカウントファイル %2 内で破損しています。</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Dev または Admin アカウントは管理者の確認が必要です。</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>LinkedIn でフォローしてください。</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>言語を %1 に保存できませんでした: プログラムの終了まではこの言語が使われ、次回の起動時は以前の言語になります。ディスクの空き容量を確保するか、ファイルを書き込み可能にしてから、もう一度言語を選択してください。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>アーカイブを拒否しました: 地図 %1 がタイルフォルダーの外にあります</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>アーカイブを拒否しました: タイル %1 がタイルフォルダーの外にあります</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>アーカイブを拒否しました: %1 がタイルフォルダーの外にあります</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>%1 のフォルダーを作成できません</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>オフラインゾーン</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>名前とズームを設定してから、ダウンロードを開始してください。</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>ゾーン名</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>最大ズーム</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>標高もダウンロードする</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>地図タイル</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>標高</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>名前を調整してダウンロードを開始してください。</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>ゾーンの準備ができました。閉じると設定画面に戻ります。</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>範囲 約 %1 × %2
緯度 %3 → %4  |  経度 %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>プラグインによる見積もり…
標高: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>見積もりを計算できません。</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>地図: %1 タイル (約 %2)
標高: %3 タイル (約 %4)
推定合計: 約 %5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 タイル</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 タイル</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 件失敗</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>ゾーン %1</translation>
    </message>
</context>
</TS>
