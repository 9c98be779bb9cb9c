<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora はキー入力を送信して返信の入力とホットキーの処理を行いますが、このデスクトップでは許可されていません。X サーバーに XTEST 拡張がありません。</translation>
        </message>
        <message>
            <source>Alt</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Backspace</source>
            <translation>バックスペース</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>クリア</translation>
        </message>
        <message>
            <source>Click to record new shortcut</source>
            <translation>クリックして新しいショートカットを記録</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>コントロール</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>切り取り</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>デリート</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>ショートカットを削除</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <translation>下矢印</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>End</source>
            <translation>エンド</translation>
        </message>
        <message>
            <source>Enter</source>
            <translation>エンター</translation>
        </message>
        <message>
            <source>Escape</source>
            <translation>エスケープ</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>ホーム</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>インサート</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>ヒント</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <translation>左矢印</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Page Down</source>
            <translation>ページダウン</translation>
        </message>
        <message>
            <source>Page Up</source>
            <translation>ページアップ</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼り付け</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>ショートカットを記録</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>やり直す</translation>
        </message>
        <message>
            <source>Return</source>
            <translation>リターン</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <translation>右矢印</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>すべてを選択</translation>
        </message>
        <message>
            <source>Shift</source>
            <translation>シフト</translation>
        </message>
        <message>
            <source>Shortcut cleared</source>
            <translation>ショートカットを消去しました</translation>
        </message>
        <message>
            <source>Shortcut set</source>
            <translation>ショートカットを設定しました</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>スペース</translation>
        </message>
        <message>
            <source>Super</source>
            <translation>スーパー</translation>
        </message>
        <message>
            <source>Tab</source>
            <translation>タブ</translation>
        </message>
        <message>
            <source>The key combination %@ cannot be used</source>
            <translation>キーの組み合わせ %@ は使用できません</translation>
        </message>
        <message>
            <source>This combination cannot be used because it is already used by a system-wide keyboard shortcut.
If you really want to use this key combination, most shortcuts can be changed in the Keyboard &amp; Mouse panel in System Preferences.</source>
            <translation>この組み合わせはシステム全体のキーボードショートカットで使用されているため、使用できません。
どうしてもこの組み合わせを使いたい場合は、デスクトップのキーボード設定でほとんどのショートカットを変更できます。</translation>
        </message>
        <message>
            <source>This shortcut cannot be used because it is already used by the menu item ‘%@’.</source>
            <translation>このショートカットはメニュー項目「%@」で使用されているため、使用できません。</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>詳細を表示</translation>
        </message>
        <message>
            <source>To record a new shortcut, click this button, and then type the new shortcut, or press delete to clear an existing shortcut.</source>
            <translation>新しいショートカットを記録するには、このボタンをクリックしてから新しいショートカットを入力してください。既存のショートカットを消去するには Delete キーを押します。</translation>
        </message>
        <message>
            <source>Type New Shortcut</source>
            <translation>新しいショートカットを入力</translation>
        </message>
        <message>
            <source>Type Shortcut</source>
            <translation>ショートカットを入力</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>元に戻す</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <translation>上矢印</translation>
        </message>
        <message>
            <source>Use Old Shortcut</source>
            <translation>元のショートカットを使用</translation>
        </message>
        <message>
            <source>keyboard shortcut</source>
            <translation>キーボードショートカット</translation>
        </message>
    </context>
    <context>
        <name>KXAppleScript</name>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>インストール</translation>
        </message>
        <message>
            <source>Install error path</source>
            <translation>ここはスクリプトフォルダではありません。選択画面が最初に開いたフォルダを選んでください。</translation>
        </message>
        <message>
            <source>Install failed</source>
            <translation>スクリプトをインストールできませんでした</translation>
        </message>
        <message>
            <source>Install first</source>
            <translation>このスクリプトを実行するには、先にスクリプトフォルダへインストールする必要があります。今すぐインストールしますか？</translation>
        </message>
        <message>
            <source>Install script</source>
            <translation>スクリプトをインストール</translation>
        </message>
        <message>
            <source>Install script in current folder</source>
            <translation>スクリプトはここに表示されているフォルダ（スクリプトフォルダ）にインストールされます。</translation>
        </message>
        <message>
            <source>Install succeed</source>
            <translation>スクリプトをインストールしました</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>ヒント</translation>
        </message>
        <message>
            <source>Reselect</source>
            <translation>選び直す</translation>
        </message>
        <message>
            <source>Script task creation failed</source>
            <translation>スクリプトを起動できませんでした</translation>
        </message>
    </context>
    <context>
        <name>KXFileAccess</name>
        <message>
            <source>File access message</source>
            <translation>%1 が開けるのは、あなたが選んだものだけです。このファイルかフォルダ、またはそれを含むフォルダを選んでください。</translation>
        </message>
        <message>
            <source>File access prompt</source>
            <translation>許可</translation>
        </message>
        <message>
            <source>File access title</source>
            <translation>アクセスを許可</translation>
        </message>
    </context>
    <context>
        <name>KXLanguage</name>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Follow The System</source>
            <translation>システムに従う</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>ヒント</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>再起動</translation>
        </message>
        <message>
            <source>Restart app tips</source>
            <translation>新しい言語は Velmora の再起動後に有効になります。今すぐ再起動しますか？</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>不明</translation>
        </message>
    </context>
    <context>
        <name>KXPermissionManager</name>
        <message>
            <source>Accessibility Details</source>
            <translation>%1 は X サーバーの XTEST 拡張を使ってキー入力を送信しますが、このディスプレイでは提供されていません。XTEST を有効にして X サーバーを起動してください（Xorg では特に指定しない限り有効です）。Wayland セッションでは、%1 は X11 のプログラムにしか入力できません。</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>%1 はキー入力を送信して返信を入力しますが、このディスプレイではまだ許可されていません。</translation>
        </message>
        <message>
            <source>Accessibility permission authorization</source>
            <translation>アクセシビリティ</translation>
        </message>
        <message>
            <source>Authorize</source>
            <translation>許可する</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Full disk access Details</source>
            <translation>%1 は %3 の %2 で指定されたファイルを読み取れませんでした。そのファイルの読み取り権限をユーザーに与えるか、読み取れるファイルを指定してください。</translation>
        </message>
        <message>
            <source>Full disk access Tips</source>
            <translation>%1 は、他のプログラムがアクセスできないファイルを読み取る必要があります。</translation>
        </message>
        <message>
            <source>Full disk access authorization</source>
            <translation>フルディスクアクセス</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>ヒント</translation>
        </message>
        <message>
            <source>Permission Title</source>
            <translation>%1 のアクセス権</translation>
        </message>
        <message>
            <source>Permission sub Title</source>
            <translation>%1 を使うには、次のアクセス権が必要です</translation>
        </message>
        <message>
            <source>Quit App</source>
            <translation>アプリを終了</translation>
        </message>
        <message>
            <source>Screen recording permission authorization</source>
            <translation>画面収録</translation>
        </message>
        <message>
            <source>ScreenCapture Details</source>
            <translation>%1 はこのディスプレイの画面の内容を読み取れませんでした。Wayland セッションでは、画面を読み取れるのはデスクトップ自身のツールだけです。%1 にこの権限を与えるには X11 セッションを使ってください。</translation>
        </message>
        <message>
            <source>ScreenCapture Tips</source>
            <translation>%1 は画面に表示されている内容を読み取る必要があります。</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>スキップ</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>詳細を表示</translation>
        </message>
        <message>
            <source>View permission setting tutorail</source>
            <translation>アクセス権の設定方法を見る</translation>
        </message>
    </context>
    <context>
        <name>KXShortcutView</name>
        <message>
            <source>Auth Accessibility</source>
            <translation>Velmora を終了</translation>
        </message>
        <message>
            <source>Begin record shortcut</source>
            <translation>新しいショートカットを入力してください</translation>
        </message>
        <message>
            <source>Clear Option Shortcuts</source>
            <translation>Alt のショートカットを消去</translation>
        </message>
        <message>
            <source>Click to begin editing</source>
            <translation>クリックして編集を開始</translation>
        </message>
        <message>
            <source>Click to record shortcut</source>
            <translation>クリックしてショートカットを記録</translation>
        </message>
        <message>
            <source>Control keys are unavailable</source>
            <translation>この組み合わせはホットキーにできません。Ctrl、Alt、Super のいずれかを加えてください。</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>ショートカットを削除</translation>
        </message>
        <message>
            <source>End editing</source>
            <translation>元のショートカットのままにする</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>ヒント</translation>
        </message>
        <message>
            <source>Option Modifier Tips</source>
            <translation>Alt だけのホットキーを使うには Velmora がキーボードを監視する必要がありますが、このデスクトップでは許可されていません。</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>ショートカットを記録</translation>
        </message>
        <message>
            <source>Shortcut has been registered by system</source>
            <translation>このショートカットは、システムまたは別のプログラムですでに使用されています。</translation>
        </message>
    </context>
    <context>
        <name>KXUpdateManager</name>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>ヒント</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>最新バージョンです</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>新しいバージョンがあります</translation>
        </message>
        <message>
            <source>Skip This Version</source>
            <translation>このバージョンをスキップ</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>アップデート</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>8+ characters, with letters and numbers</source>
            <translation>8 文字以上、英字と数字を含む</translation>
        </message>
        <message>
            <source>A backup task is still running</source>
            <translation>バックアップ処理がまだ実行中です</translation>
        </message>
        <message>
            <source>About the function-key trigger</source>
            <translation>ファンクションキーでの呼び出しについて</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora はキー入力を送信して返信を入力しますが、このデスクトップでは許可されていません。X サーバーに XTEST 拡張がありません。</translation>
        </message>
        <message>
            <source>Account Disabled</source>
            <translation>アカウントが無効になっています</translation>
        </message>
        <message>
            <source>Account Management</source>
            <translation>アカウント管理</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Add reply</source>
            <translation>返信を追加</translation>
        </message>
        <message>
            <source>All</source>
            <translation>すべて</translation>
        </message>
        <message>
            <source>All backup</source>
            <translation>完全バックアップ</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>サインアウトしてもよろしいですか？</translation>
        </message>
        <message>
            <source>Attach files</source>
            <translation>ファイルを添付</translation>
        </message>
        <message>
            <source>Attached files</source>
            <translation>添付ファイル</translation>
        </message>
        <message>
            <source>Audacity desc</source>
            <translation>音声の録音と編集</translation>
        </message>
        <message>
            <source>Auto backup to iCloud</source>
            <translation>10 分ごとにクラウドフォルダへバックアップ</translation>
        </message>
        <message>
            <source>Auto login next time</source>
            <translation>次回から自動的にログイン</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>バックアップ</translation>
        </message>
        <message>
            <source>Blender desc</source>
            <translation>3D モデリング、アニメーション、レンダリング</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>カテゴリ</translation>
        </message>
        <message>
            <source>Category manage</source>
            <translation>カテゴリの管理</translation>
        </message>
        <message>
            <source>Category name</source>
            <translation>カテゴリ名</translation>
        </message>
        <message>
            <source>Change iCloud folder</source>
            <translation>別のクラウドフォルダを選択</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>アップデートを確認</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>選択</translation>
        </message>
        <message>
            <source>Choose iCloud folder</source>
            <translation>クラウドフォルダを選択</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>消去</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>よく使う</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>よく使う操作</translation>
        </message>
        <message>
            <source>Configuration backup</source>
            <translation>設定のバックアップ</translation>
        </message>
        <message>
            <source>Configuration information</source>
            <translation>設定情報</translation>
        </message>
        <message>
            <source>Confirm password</source>
            <translation>パスワードの確認</translation>
        </message>
        <message>
            <source>Contact support</source>
            <translation>サポートに問い合わせる</translation>
        </message>
        <message>
            <source>Contact support explanation</source>
            <translation>うまく動かないところや、ご提案はありませんか？サポートチームが喜んでお手伝いします。</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>お問い合わせ</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>内容</translation>
        </message>
        <message>
            <source>Content can not be empty</source>
            <translation>返信にはテキストかファイルが必要です</translation>
        </message>
        <message>
            <source>Copy reply Only</source>
            <translation>返信をコピーのみ</translation>
        </message>
        <message>
            <source>Country or region</source>
            <translation>国または地域</translation>
        </message>
        <message>
            <source>Create new account</source>
            <translation>新しいアカウントを作成</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>現在のデバイス：%@</translation>
        </message>
        <message>
            <source>DNS Lookup Failed</source>
            <translation>DNS の参照に失敗しました</translation>
        </message>
        <message>
            <source>Daily SMS Limit Reached</source>
            <translation>1 日の SMS 送信上限に達しました</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Delete category</source>
            <translation>カテゴリを削除</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>削除できませんでした</translation>
        </message>
        <message>
            <source>Delete ground Tips</source>
            <translation>このカテゴリとその中のすべての返信を削除しますか？</translation>
        </message>
        <message>
            <source>Digit keys 1 to 9 with</source>
            <translation>1～9 キーで返信を選ぶ修飾キー</translation>
        </message>
        <message>
            <source>Direct import</source>
            <translation>そのまま読み込む</translation>
        </message>
        <message>
            <source>Double-tap to open</source>
            <translation>ダブルタップで開く</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>ダウンロード…</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>ダウンロードが完了しました</translation>
        </message>
        <message>
            <source>Download Failed</source>
            <translation>ダウンロードできませんでした</translation>
        </message>
        <message>
            <source>Download template</source>
            <translation>テンプレートをダウンロード</translation>
        </message>
        <message>
            <source>Download to current floder</source>
            <translation>現在のフォルダにダウンロード</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編集</translation>
        </message>
        <message>
            <source>Edit reply</source>
            <translation>返信を編集</translation>
        </message>
        <message>
            <source>Email Already Exists</source>
            <translation>このメールアドレスはすでに存在します</translation>
        </message>
        <message>
            <source>Email Already Registered</source>
            <translation>このメールアドレスはすでに登録されています</translation>
        </message>
        <message>
            <source>Emoji</source>
            <translation>絵文字</translation>
        </message>
        <message>
            <source>Emoji Accessibility Tips</source>
            <translation>デスクトップの絵文字・文字ピッカーを開きます</translation>
        </message>
        <message>
            <source>Excel backup</source>
            <translation>スプレッドシート</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>フルスクリーンを解除</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>書き出す</translation>
        </message>
        <message>
            <source>Export Complete</source>
            <translation>書き出しが完了しました</translation>
        </message>
        <message>
            <source>Export Failed</source>
            <translation>書き出せませんでした</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Excel に書き出す</translation>
        </message>
        <message>
            <source>Export to current folder</source>
            <translation>現在のフォルダに書き出す</translation>
        </message>
        <message>
            <source>FAQ Documentation</source>
            <translation>よくある質問</translation>
        </message>
        <message>
            <source>Failed to get user info!</source>
            <translation>ユーザー情報を取得できませんでした！</translation>
        </message>
        <message>
            <source>Femal</source>
            <translation>女性</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>File content error</source>
            <translation>ファイルの内容に誤りがあります</translation>
        </message>
        <message>
            <source>File is empty</source>
            <translation>ファイルが空です</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>Firefox desc</source>
            <translation>ウェブブラウザ</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>文字サイズ</translation>
        </message>
        <message>
            <source>Forgot password</source>
            <translation>パスワードを忘れた場合</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>パスワードをお忘れですか？</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>無料アプリ</translation>
        </message>
        <message>
            <source>Free sign up</source>
            <translation>無料で登録</translation>
        </message>
        <message>
            <source>FreeCAD desc</source>
            <translation>パラメトリック 3D 設計</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>フルスクリーン</translation>
        </message>
        <message>
            <source>Function key to open</source>
            <translation>ファンクションキーで開く</translation>
        </message>
        <message>
            <source>Function need full disk access</source>
            <translation>Velmora はこのフォルダまたはその中身を読み取れません。フォルダのアクセス権を確認して、もう一度お試しください。</translation>
        </message>
        <message>
            <source>GIMP desc</source>
            <translation>写真のレタッチ、画像編集、描画</translation>
        </message>
        <message>
            <source>General</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>GnuCash desc</source>
            <translation>個人・小規模ビジネス向けの会計</translation>
        </message>
        <message>
            <source>Group name up to 10 characters</source>
            <translation>カテゴリ名は 10 文字以内です</translation>
        </message>
        <message>
            <source>Groups</source>
            <translation>グループ</translation>
        </message>
        <message>
            <source>HandBrake desc</source>
            <translation>動画の形式を変換</translation>
        </message>
        <message>
            <source>Hide the quick-reply window after a reply is inserted</source>
            <translation>返信を入力したらクイック返信ウインドウを隠す</translation>
        </message>
        <message>
            <source>Hot key explanation</source>
            <translation>どのアプリケーションでもこのキーの組み合わせを押すと、クイック返信ウインドウを開閉できます。枠をクリックしてから新しい組み合わせを押してください。修飾キーと Delete で消去できます。</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>画像</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>読み込む</translation>
        </message>
        <message>
            <source>Import Complete</source>
            <translation>読み込みが完了しました</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>読み込めませんでした</translation>
        </message>
        <message>
            <source>Import from Excel</source>
            <translation>Excel から読み込む</translation>
        </message>
        <message>
            <source>Incorrect Username or Password</source>
            <translation>ユーザー名またはパスワードが正しくありません</translation>
        </message>
        <message>
            <source>Incorrect Verification Code</source>
            <translation>確認コードが正しくありません</translation>
        </message>
        <message>
            <source>Inkscape desc</source>
            <translation>ベクター描画とイラスト</translation>
        </message>
        <message>
            <source>Insert picture</source>
            <translation>画像を挿入</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>インストール済み</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>インストール済みアプリ</translation>
        </message>
        <message>
            <source>Invalid Email Format</source>
            <translation>メールアドレスの形式が正しくありません</translation>
        </message>
        <message>
            <source>Invalid Parameters</source>
            <translation>パラメーターが正しくありません</translation>
        </message>
        <message>
            <source>Invalid Phone Number Format</source>
            <translation>電話番号の形式が正しくありません</translation>
        </message>
        <message>
            <source>Invalid Verification Code</source>
            <translation>確認コードが無効です</translation>
        </message>
        <message>
            <source>Join the user community</source>
            <translation>ユーザーコミュニティに参加</translation>
        </message>
        <message>
            <source>Kdenlive desc</source>
            <translation>動画編集</translation>
        </message>
        <message>
            <source>KeePassXC desc</source>
            <translation>パスワードを安全に保管</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>ヒント</translation>
        </message>
        <message>
            <source>Krita desc</source>
            <translation>アーティストのためのデジタルペイント</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>後で</translation>
        </message>
        <message>
            <source>Launch at login could not be turned off</source>
            <translation>ログイン時の起動をオフにできませんでした</translation>
        </message>
        <message>
            <source>Launch at login could not be turned on</source>
            <translation>ログイン時の起動をオンにできませんでした</translation>
        </message>
        <message>
            <source>LibreOffice Calc desc</source>
            <translation>表計算とグラフ</translation>
        </message>
        <message>
            <source>LibreOffice Impress desc</source>
            <translation>スライドとプレゼンテーション</translation>
        </message>
        <message>
            <source>LibreOffice Writer desc</source>
            <translation>文書作成とページレイアウト</translation>
        </message>
        <message>
            <source>Local backup</source>
            <translation>ローカルバックアップ</translation>
        </message>
        <message>
            <source>Log in iCloud</source>
            <translation>クラウドフォルダを選択…</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>サインアウトしました</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>ログイン</translation>
        </message>
        <message>
            <source>Login Expired</source>
            <translation>ログインの有効期限が切れました</translation>
        </message>
        <message>
            <source>Login Invalid</source>
            <translation>ログインが無効です</translation>
        </message>
        <message>
            <source>Login agreement</source>
            <translation>%1と%2に同意します</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>ログインの有効期限が切れました</translation>
        </message>
        <message>
            <source>Login failed!</source>
            <translation>ログインできませんでした！</translation>
        </message>
        <message>
            <source>Login successful!</source>
            <translation>ログインしました！</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>男性</translation>
        </message>
        <message>
            <source>Manage replies</source>
            <translation>返信を管理</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>Missing Request Parameters</source>
            <translation>リクエストのパラメーターが不足しています</translation>
        </message>
        <message>
            <source>Modifier keys explanation</source>
            <translation>⌘ Command は Super キー（ロゴが印刷されていることが多い）、⌥ Option は Alt、⌃ Control は Ctrl です。</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>マイアプリ</translation>
        </message>
        <message>
            <source>Network Connection Lost</source>
            <translation>ネットワーク接続が切れました</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>新しいパスワード</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>新しいカテゴリ</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Velmora の新しいバージョンがあります</translation>
        </message>
        <message>
            <source>No Internet Connection</source>
            <translation>インターネットに接続されていません</translation>
        </message>
        <message>
            <source>No address for the account server is set.</source>
            <translation>アカウントサーバーのアドレスが設定されていません。</translation>
        </message>
        <message>
            <source>No address for update checks is set.</source>
            <translation>アップデート確認用のアドレスが設定されていません。</translation>
        </message>
        <message>
            <source>No backup</source>
            <translation>バックアップはありません</translation>
        </message>
        <message>
            <source>No character picker</source>
            <translation>このデスクトップには絵文字・文字ピッカーがありません</translation>
        </message>
        <message>
            <source>No yet</source>
            <translation>まだありません</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>未インストール</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>OBS Studio desc</source>
            <translation>画面録画とライブ配信</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Official Website:</source>
            <translation>公式サイト：</translation>
        </message>
        <message>
            <source>Open file failed</source>
            <translation>ファイルを開けませんでした</translation>
        </message>
        <message>
            <source>Open the quick-reply window where you last clicked</source>
            <translation>最後にクリックした場所にクイック返信ウインドウを開く</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>パスワード</translation>
        </message>
        <message>
            <source>Password Change Failed</source>
            <translation>パスワードを変更できませんでした</translation>
        </message>
        <message>
            <source>Password Required</source>
            <translation>パスワードを入力してください</translation>
        </message>
        <message>
            <source>Password login</source>
            <translation>パスワード</translation>
        </message>
        <message>
            <source>Phone Number Already Exists</source>
            <translation>この電話番号はすでに存在します</translation>
        </message>
        <message>
            <source>Phone Number Already Registered</source>
            <translation>この電話番号はすでに登録されています</translation>
        </message>
        <message>
            <source>Phone Number Not Found</source>
            <translation>電話番号が見つかりません</translation>
        </message>
        <message>
            <source>Phone Number Required</source>
            <translation>電話番号を入力してください</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>電話番号</translation>
        </message>
        <message>
            <source>Pin window</source>
            <translation>ウインドウを固定</translation>
        </message>
        <message>
            <source>Please choose a category</source>
            <translation>先にカテゴリを選ぶか追加してください</translation>
        </message>
        <message>
            <source>Please confirm that you have carefully read the Privacy Policy and Terms of Use, click Sure to agree and log in</source>
            <translation>プライバシーポリシーと利用規約をよくお読みになったことをご確認ください。「OK」をクリックすると同意してログインします</translation>
        </message>
        <message>
            <source>Please enter SMS verification code</source>
            <translation>SMS の確認コードを入力してください</translation>
        </message>
        <message>
            <source>Please enter a valid phone number</source>
            <translation>有効な電話番号を入力してください</translation>
        </message>
        <message>
            <source>Please enter password</source>
            <translation>パスワードを入力</translation>
        </message>
        <message>
            <source>Please enter phone number</source>
            <translation>電話番号を入力してください</translation>
        </message>
        <message>
            <source>Please input group name</source>
            <translation>カテゴリ名を入力してください</translation>
        </message>
        <message>
            <source>Please select at least one</source>
            <translation>1 つ以上選択してください</translation>
        </message>
        <message>
            <source>Please select backup file</source>
            <translation>バックアップファイルを選択してください</translation>
        </message>
        <message>
            <source>Please select excel file</source>
            <translation>Excel ファイルを選択してください</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>環境設定</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>プライバシーポリシー</translation>
        </message>
        <message>
            <source>Profile &amp; Security</source>
            <translation>プロフィールとセキュリティ</translation>
        </message>
        <message>
            <source>Purchased</source>
            <translation>購入済み</translation>
        </message>
        <message>
            <source>Purchased Apps</source>
            <translation>購入済みアプリ</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>クイック操作</translation>
        </message>
        <message>
            <source>Quick Reply</source>
            <translation>クイック返信</translation>
        </message>
        <message>
            <source>Quick reply</source>
            <translation>クイック返信</translation>
        </message>
        <message>
            <source>Quick reply backup</source>
            <translation>クイック返信のバックアップ</translation>
        </message>
        <message>
            <source>Quick reply database</source>
            <translation>クイック返信データベース</translation>
        </message>
        <message>
            <source>Quick-reply hot key</source>
            <translation>クイック返信のホットキー</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>Registration failed!</source>
            <translation>登録できませんでした！</translation>
        </message>
        <message>
            <source>Registration successful!</source>
            <translation>登録しました！</translation>
        </message>
        <message>
            <source>Release notes</source>
            <translation>リリースノート</translation>
        </message>
        <message>
            <source>Remmina desc</source>
            <translation>リモートデスクトップクライアント</translation>
        </message>
        <message>
            <source>Replies</source>
            <translation>返信</translation>
        </message>
        <message>
            <source>Replies imported, settings unchanged</source>
            <translation>返信を読み込みました。設定は変更されていません</translation>
        </message>
        <message>
            <source>Replies restored, settings unchanged</source>
            <translation>返信を復元しました。設定は変更されていません</translation>
        </message>
        <message>
            <source>Reply editor</source>
            <translation>返信エディタ</translation>
        </message>
        <message>
            <source>Request Cancelled</source>
            <translation>リクエストがキャンセルされました</translation>
        </message>
        <message>
            <source>Request Failed Contact Support</source>
            <translation>リクエストに失敗しました。サポートにお問い合わせください。</translation>
        </message>
        <message>
            <source>Request Path Not Found</source>
            <translation>リクエストのパスが見つかりません</translation>
        </message>
        <message>
            <source>Request Timed Out</source>
            <translation>リクエストがタイムアウトしました</translation>
        </message>
        <message>
            <source>Resend</source>
            <translation>再送信</translation>
        </message>
        <message>
            <source>Reset failed!</source>
            <translation>リセットできませんでした！</translation>
        </message>
        <message>
            <source>Reset successful!</source>
            <translation>リセットしました！</translation>
        </message>
        <message>
            <source>Rhythmbox desc</source>
            <translation>音楽の再生と整理</translation>
        </message>
        <message>
            <source>SMS Sent Too Frequently</source>
            <translation>SMS の送信間隔が短すぎます</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>保存できませんでした</translation>
        </message>
        <message>
            <source>Save succeed</source>
            <translation>保存しました</translation>
        </message>
        <message>
            <source>Saved as a new reply</source>
            <translation>新しい返信として保存しました：元の返信が別の場所で変更されていました</translation>
        </message>
        <message>
            <source>Scribus desc</source>
            <translation>DTP（デスクトップパブリッシング）</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>検索</translation>
        </message>
        <message>
            <source>Secure Connection Failed</source>
            <translation>安全な接続を確立できませんでした</translation>
        </message>
        <message>
            <source>Send reply</source>
            <translation>返信を送信</translation>
        </message>
        <message>
            <source>Send verification code</source>
            <translation>確認コードを送信</translation>
        </message>
        <message>
            <source>Sent successfully!</source>
            <translation>送信しました！</translation>
        </message>
        <message>
            <source>Server Certificate Expired</source>
            <translation>サーバー証明書の有効期限が切れています</translation>
        </message>
        <message>
            <source>Server Not Found</source>
            <translation>サーバーが見つかりません</translation>
        </message>
        <message>
            <source>Set failed!</source>
            <translation>設定できませんでした！</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>パスワードを設定</translation>
        </message>
        <message>
            <source>Set successfully!</source>
            <translation>設定しました！</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Settings imported, replies unchanged</source>
            <translation>設定を読み込みました。返信は変更されていません</translation>
        </message>
        <message>
            <source>Settings restored, replies unchanged</source>
            <translation>設定を復元しました。返信は変更されていません</translation>
        </message>
        <message>
            <source>Shotcut desc</source>
            <translation>動画編集</translation>
        </message>
        <message>
            <source>Show Velmora in the system tray</source>
            <translation>システムトレイに Velmora を表示</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>パスワードを表示</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>サインアウト</translation>
        </message>
        <message>
            <source>Sign Out Securely</source>
            <translation>安全にサインアウト</translation>
        </message>
        <message>
            <source>Sign up</source>
            <translation>登録</translation>
        </message>
        <message>
            <source>Slide to verify</source>
            <translation>スライドして認証</translation>
        </message>
        <message>
            <source>Start Velmora when you log in</source>
            <translation>ログイン時に Velmora を起動</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>チュートリアル</translation>
        </message>
        <message>
            <source>Submit</source>
            <translation>送信</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Sure to delete</source>
            <translation>この返信を削除しますか？</translation>
        </message>
        <message>
            <source>Switch reply groups by pointing at their tabs</source>
            <translation>タブにポインタを合わせて返信グループを切り替える</translation>
        </message>
        <message>
            <source>Sync from iCloud</source>
            <translation>クラウドフォルダから復元</translation>
        </message>
        <message>
            <source>Teaching Video</source>
            <translation>チュートリアル動画を見る</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <translation>利用規約</translation>
        </message>
        <message>
            <source>The address of this page is not set</source>
            <translation>このページのアドレスが設定されていません</translation>
        </message>
        <message>
            <source>The update information cannot be read.</source>
            <translation>サーバーから受け取ったアップデート情報を読み取れません。</translation>
        </message>
        <message>
            <source>The update server cannot be reached.</source>
            <translation>アップデートサーバーに接続できません。接続を確認して、しばらくしてからもう一度お試しください。</translation>
        </message>
        <message>
            <source>Thunderbird desc</source>
            <translation>メール、カレンダー、チャット</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>タイトル</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>詳細を表示</translation>
        </message>
        <message>
            <source>Too Many Incorrect Password Attempts</source>
            <translation>パスワードの入力ミスが多すぎます</translation>
        </message>
        <message>
            <source>Too Many Requests</source>
            <translation>リクエストが多すぎます</translation>
        </message>
        <message>
            <source>Transmission desc</source>
            <translation>BitTorrent でファイルを共有</translation>
        </message>
        <message>
            <source>Unable to Connect to Server</source>
            <translation>サーバーに接続できません</translation>
        </message>
        <message>
            <source>Untrusted Server Certificate</source>
            <translation>信頼できないサーバー証明書です</translation>
        </message>
        <message>
            <source>Upload to iCloud</source>
            <translation>クラウドフォルダにアップロード</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>ユーザーセンター</translation>
        </message>
        <message>
            <source>User Not Found</source>
            <translation>ユーザーが見つかりません</translation>
        </message>
        <message>
            <source>User Not Found or Incorrect Password</source>
            <translation>ユーザーが見つからないか、パスワードが正しくありません</translation>
        </message>
        <message>
            <source>User community explanation</source>
            <translation>ほかの Velmora ユーザーとヒントや返信を共有しましょう。</translation>
        </message>
        <message>
            <source>VLC desc</source>
            <translation>ほぼすべての動画・音声ファイルを再生</translation>
        </message>
        <message>
            <source>Velmora %1 is available; you have %2.</source>
            <translation>Velmora %1 が利用可能です（現在のバージョンは %2）。</translation>
        </message>
        <message>
            <source>Velmora %1 is the latest version.</source>
            <translation>Velmora %1 は最新バージョンです。</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora の設定</translation>
        </message>
        <message>
            <source>Velmora desc</source>
            <translation>保存した返信を、どのアプリケーションにも入力</translation>
        </message>
        <message>
            <source>Verification Code Expired</source>
            <translation>確認コードの有効期限が切れています</translation>
        </message>
        <message>
            <source>Verification code</source>
            <translation>確認コード</translation>
        </message>
        <message>
            <source>Verification code login</source>
            <translation>確認コード</translation>
        </message>
        <message>
            <source>Verification failed!</source>
            <translation>認証に失敗しました！</translation>
        </message>
        <message>
            <source>Xournal++ desc</source>
            <translation>手書きノートと PDF への注釈</translation>
        </message>
        <message>
            <source>calibre desc</source>
            <translation>電子書籍の管理と変換</translation>
        </message>
        <message>
            <source>darktable desc</source>
            <translation>RAW 写真の現像</translation>
        </message>
        <message>
            <source>iCloud backup</source>
            <translation>クラウドフォルダ</translation>
        </message>
        <message>
            <source>iCloud folder not saved</source>
            <translation>クラウドフォルダを保存できませんでした</translation>
        </message>
        <message>
            <source>iCloud has backed up</source>
            <translation>クラウドフォルダにバックアップしました</translation>
        </message>
        <message>
            <source>iCloud hasn't backed up</source>
            <translation>クラウドフォルダにはまだバックアップしていません</translation>
        </message>
        <message>
            <source>iCloud login tips</source>
            <translation>ご自身の同期クライアントがほかのコンピュータと同期しているフォルダを選んでください。バックアップはその中の「Velmora」にコピーされ、それ以外には一切触れません。</translation>
        </message>
        <message>
            <source>iCloud permissions are not turned on</source>
            <translation>クラウドフォルダが選択されていません</translation>
        </message>
        <message>
            <source>iCloud sync failed</source>
            <translation>クラウドフォルダとの同期に失敗しました</translation>
        </message>
        <message>
            <source>iCloud sync succeeded</source>
            <translation>クラウドフォルダと同期しました</translation>
        </message>
        <message>
            <source>iCloud syncing</source>
            <translation>クラウドフォルダと同期しています</translation>
        </message>
        <message>
            <source>⇧ Shift</source>
            <translation>⇧ Shift</translation>
        </message>
        <message>
            <source>⌃ Control (the Ctrl key)</source>
            <translation>⌃ Control（Ctrl キー）</translation>
        </message>
        <message>
            <source>⌘ Command (the Super key)</source>
            <translation>⌘ Command（Super キー）</translation>
        </message>
        <message>
            <source>⌥ Option (the Alt key)</source>
            <translation>⌥ Option（Alt キー）</translation>
        </message>
        <message>
            <source>✓ Verified successfully</source>
            <translation>✓ 認証に成功しました</translation>
        </message>
    </context>
</TS>
